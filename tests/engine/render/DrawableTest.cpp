/*
 * Tests how the renderer works with objects that supply their own geometry. Small Drawable classes
 * append shapes to a sink; the tests change their fields, draw a frame and then read pixels or the
 * frame's counts of draw calls, quads and culled drawers. Covered this way are the space of the
 * geometry, culling, joined runs, refused nested drawing, visibility events and geometry left out
 * for its alpha.
 */
#include "RenderFixture.h"

#include <fmt/core.h>

#include <array>

namespace Engine::Testing {
namespace {

/// Draws a plain triangle and, beside it, a textured square, in its object's space or in world space.
class Shapes : public Drawable {
public:
    std::shared_ptr<Texture> texture;
    bool world = false;
    // Everywhere keeps a drawer from being culled, so the tests about culling set bounds of their
    // own.
    DrawBounds bounds = DrawBounds::Everywhere();
    // Counts the requests for geometry, which tells a drawer that was skipped from one that was
    // asked.
    int appended = 0;

    // The fields are plain data, so tests that alter them after a frame call this to have the
    // change noticed.
    void MarkChangedForTest() { Changed(); }

    DrawBounds Bounds() override { return bounds; }
    void Append(DrawSink& sink) override {
        ++appended;
        if (world) {
            // The identity takes the place of the object's transform, so the corners count as
            // world positions.
            sink.SetTransform(glm::mat4(1));
        }
        const DrawVertex corners[3] = {
            {{-1, -1, 0}, {0, 0}, {1, 0, 0, 1}}, {{1, -1, 0}, {0, 0}, {1, 0, 0, 1}}, {{0, 1, 0}, {0, 0}, {1, 0, 0, 1}}};
        // The second triangle names corner 7 where three are given; the first is expected to be
        // drawn as usual.
        const uint32_t indices[] = {0, 1, 2, 0, 1, 7};
        sink.AddTriangles(corners, indices);
        if (texture) {
            // A new texture begins a new run, so one of these drawers with a texture needs two
            // draw calls.
            sink.SetTexture(texture);
            sink.AddQuad({{2, -1}, {4, 1}, {0, 1}, {1, 0}}, {});
        }
    }
};

TEST_F(RenderTest, ADrawerAppendsTrianglesAndQuadsInItsSpaceOrTheWorlds) {
    auto object = World().CreateObject("Shapes");
    object->SetLocalPosition({-5, 0, 0});
    object->SetLocalScale({2, 2, 1});
    auto shapes = object->AddComponent<Shapes>();
    shapes->texture = Texture::FromImage(SolidImage(8, 8, green));
    Image shot = Shot();
    // Scaled by two about x = -5: the triangle spans -7..-3, the square -1..3.
    EXPECT_EQ(At(shot, {1420, 1000}), red);
    EXPECT_EQ(At(shot, {1920 - 300 - 30, 1080 - 150}), red);
    EXPECT_EQ(At(shot, {2100, 1200}), green);
    EXPECT_EQ(At(shot, {1500, 1350}), blue) << "above the triangle's slope";
    EXPECT_EQ(Drawing().LastFrame().drawCalls, 2) << "untextured and textured runs";

    shapes->world = true;
    // The object still sits at x = -5 with a scale of two, but neither applies now: the triangle
    // is centred on 0 and the square spans 2 to 4.
    shapes->MarkChangedForTest();
    shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1000}), red) << "the triangle about the world's origin";
    EXPECT_EQ(At(shot, {2220, 1080}), green);
}

TEST_F(RenderTest, DrawersOutsideTheViewAreNotAskedForGeometry) {
    auto shapes = World().CreateObject("Shapes")->AddComponent<Shapes>();
    shapes->bounds = {{-1, -1, 0}, {1, 1, 0}};
    // The bounds are in the object's space, so they now span x from 29 to 31, outside the view.
    shapes->Owner().SetLocalPosition({30, 0, 0});
    Drawing().DrawFrame();
    EXPECT_EQ(shapes->appended, 0);
    EXPECT_EQ(Drawing().LastFrame().culled, 1);
    // World bounds ignore the object's place.
    shapes->bounds.world = true;
    shapes->MarkChangedForTest();
    Drawing().DrawFrame();
    EXPECT_EQ(shapes->appended, 1);
    shapes->bounds = DrawBounds::Empty();
    shapes->MarkChangedForTest();
    Drawing().DrawFrame();
    // Empty bounds mean there is nothing to draw: the drawer isn't asked again, and it isn't
    // counted as culled either.
    EXPECT_EQ(shapes->appended, 1);
    EXPECT_EQ(Drawing().LastFrame().culled, 0);
}

TEST_F(RenderTest, RunsOfOneTextureJoinAcrossDrawersInDrawingOrder) {
    auto texture = Texture::FromImage(SolidImage(8, 8, green));
    std::vector<Ref<Shapes>> all;
    for (int i = 0; i < 3; ++i) {
        auto shapes = World().CreateObject("Shapes")->AddComponent<Shapes>();
        shapes->SetOrder(i);
        all.push_back(shapes);
    }
    Drawing().DrawFrame();
    EXPECT_EQ(Drawing().LastFrame().drawCalls, 1) << "three untextured runs in a row";
    for (auto& shapes : all) {
        shapes->texture = texture;
        shapes->MarkChangedForTest();
    }
    Drawing().DrawFrame();
    // Three drawers with two runs each. Gathering the runs of one texture would need fewer calls
    // but would break the drawing order.
    EXPECT_EQ(Drawing().LastFrame().drawCalls, 6) << "plain, textured, plain, textured...";
}

/// Asks for drawing from inside a drawing.
class Recursive : public Drawable {
public:
    Ref<Camera> camera;
    // Makes three requests while a drawing is under way, and each has to be refused.
    void Append(DrawSink&) override {
        auto& renderer = Service<Renderer>();
        renderer.DrawFrame();
        EXPECT_FALSE(renderer.Capture());
        EXPECT_FALSE(renderer.CaptureCamera(*camera));
    }
};

TEST_F(RenderTest, DrawingFromInsideADrawingIsRefused) {
    int errors = 0;
    app.GetLogger().AddListener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    World().CreateObject("Recursive")->AddComponent<Recursive>()->camera = camera;
    AddSprite(SolidSprite(red));
    // The outer drawing has to finish as usual and still show the sprite.
    EXPECT_EQ(At(Shot(), {1920, 1080}), red);
    // One error for each refused request; more would mean that a nested drawing had reached Append
    // again.
    EXPECT_EQ(errors, 3);
}

TEST_F(RenderTest, ADrawerIsToldWhenDrawnFramesStartAndStopShowingIt) {
    auto shapes = World().CreateObject("Shapes")->AddComponent<Shapes>();
    shapes->bounds = {{-1, -1, 0}, {1, 1, 0}};
    std::vector<bool> told;
    shapes->onVisibilityChanged.Add([&](bool visible) { told.push_back(visible); });
    Drawing().DrawFrame();
    // A second frame with nothing changed must not report the drawer as visible again.
    Drawing().DrawFrame();
    EXPECT_TRUE(shapes->IsVisible());
    shapes->Owner().SetLocalPosition({30, 0, 0});
    Drawing().DrawFrame();
    EXPECT_FALSE(shapes->IsVisible()) << "outside the view";
    shapes->Owner().SetLocalPosition({0, 0, 0});
    // Back inside the view, but moved to layer 3, which the camera's mask leaves out, so no event
    // comes in between.
    shapes->Owner().SetLayer(3);
    camera->SetCullingMask(~(1u << 3));
    Drawing().DrawFrame();
    EXPECT_FALSE(shapes->IsVisible()) << "on a layer the camera doesn't show";
    auto second = World().CreateObject("Second")->AddComponent<Camera>();
    second->SetCullingMask(1u << 3);
    Drawing().DrawFrame();
    EXPECT_TRUE(shapes->IsVisible()) << "some camera shows it";
    shapes->SetEnabled(false);
    // Disabling takes effect at once, without another frame.
    EXPECT_FALSE(shapes->IsVisible());
    // One entry for each change: shown, moved out of view, shown by the second camera, disabled.
    // Frames that leave the state as it was add nothing.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
}

/// A quad and a triangle over the middle of the view, in one blend and with given alphas.
class Veil : public Drawable {
public:
    BlendMode blend = BlendMode::Alpha;
    float quadAlpha = 0;
    float cornerAlphas[3] = {0, 0, 0};

    void Append(DrawSink& sink) override {
        // Without a texture, quad and triangle share one run, so both together cost a single draw
        // call.
        sink.SetTexture(nullptr, blend);
        sink.AddQuad({{-2, -2}, {2, 2}, {0, 1}, {1, 0}}, {1, 0, 0, quadAlpha});
        const DrawVertex corners[3] = {{{-1, -1, 0}, {0, 0}, {0, 1, 0, cornerAlphas[0]}},
                                       {{1, -1, 0}, {0, 0}, {0, 1, 0, cornerAlphas[1]}},
                                       {{0, 1, 0}, {0, 0}, {0, 1, 0, cornerAlphas[2]}}};
        const uint32_t indices[] = {0, 1, 2};
        sink.AddTriangles(corners, indices);
    }
};

TEST_F(RenderTest, GeometryThatBlendsByAnAlphaOfNoneIsLeftOut) {
    struct Case {
        BlendMode blend;
        float quadAlpha;
        std::array<float, 3> cornerAlphas;
        int drawCalls, quads;
    };
    // An alpha of 0.001 is less than one step of an 8-bit channel, about 0.0039, and counts as
    // none. One visible corner is enough to keep the triangle, because alpha fades between
    // corners; that row has one draw call and no quads.
    const Case cases[] = {
        {BlendMode::Alpha, 0, {0, 0, 0}, 0, 0},
        {BlendMode::Additive, 0.001f, {0, 0, 0}, 0, 0},
        {BlendMode::Alpha, 0.5f, {0, 0, 0}, 1, 1},
        {BlendMode::Alpha, 0, {0, 0, 0.5f}, 1, 0},
        // These change what lies beneath whatever their alpha.
        {BlendMode::Multiply, 0, {0, 0, 0}, 1, 1},
        {BlendMode::Opaque, 0, {0, 0, 0}, 1, 1},
    };
    auto veil = World().CreateObject("Veil")->AddComponent<Veil>();
    for (const Case& c : cases) {
        veil->blend = c.blend;
        veil->quadAlpha = c.quadAlpha;
        std::copy(c.cornerAlphas.begin(), c.cornerAlphas.end(), veil->cornerAlphas);
        const Image shot = Shot();
        const std::string what = fmt::format("blend {}, quad alpha {}", static_cast<int>(c.blend), c.quadAlpha);
        EXPECT_EQ(Drawing().LastFrame().drawCalls, c.drawCalls) << what;
        EXPECT_EQ(Drawing().LastFrame().quads, c.quads) << what;
        if (c.drawCalls == 0) {
            // With nothing drawn, the centre keeps the camera's clear colour.
            EXPECT_EQ(At(shot, {1920, 1080}), blue) << what;
        }
    }
}

} // namespace
} // namespace Engine::Testing
