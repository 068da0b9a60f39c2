/*
 * Builds scene data by hand as Node maps, reads it into freshly created components through the
 * type registry, and compares what the getters return. It covers the path from a type's name to a
 * filled object: Find gives the description, create makes the object, and ReadFields sets its
 * fields while the context gathers errors. No window or world is needed, as nothing is drawn.
 */
#include "engine/render/RenderTypes.h"

#include "RenderFixture.h"
#include "engine/core/Codec.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace Engine::Testing {
namespace {

// The value stays text and the hint marks it as a number, so turning it into one is left to the
// code under test.
Node Number(const char* text) {
    return Node::Text(text, Node::Hint::Number);
}

Node Numbers(std::initializer_list<const char*> values) {
    Node list = Node::List();
    for (const char* value : values) {
        list.Add(Number(value));
    }
    return list;
}

TEST(RenderTypesTest, SceneDataSetsTheFieldsOfSpritesAndCameras) {
    TypeRegistry types;
    types.Register<Component>("Component");
    RegisterRenderTypes(types);
    ReadContext context;

    auto spriteType = types.Find("SpriteRenderer");
    ASSERT_TRUE(spriteType);
    auto drawn = std::dynamic_pointer_cast<SpriteRenderer>(spriteType->create());
    Node data = Node::Map();
    // Eight digits carry alpha last: 80 is 128 of 255. The camera's six-digit colour further down
    // leaves alpha out and gets 1.
    data.Set("color", Node::Text("#ff000080"));
    data.Set("materialColor", Node::Text("grey"));
    data.Set("order", Number("3"));
    data.Set("drawMode", Node::Text("sliced"));
    data.Set("size", Numbers({"2", "1"}));
    data.Set("flipX", Node::Text("true", Node::Hint::Bool));
    data.Set("sortingLayer", Node::Text("Front"));
    data.Set("blend", Node::Text("additive"));
    data.Set("enabled", Node::Text("false", Node::Hint::Bool));
    ReadFields(*spriteType, drawn.get(), data, context);
    // A check of its own, because ReadFields reports trouble through the context and not by a
    // return value.
    EXPECT_EQ(context.ErrorCount(), 0);
    EXPECT_EQ(drawn->GetColor(), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(drawn->MaterialColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(drawn->Order(), 3);
    EXPECT_EQ(drawn->GetDrawMode(), DrawMode::Sliced);
    EXPECT_EQ(drawn->Size(), glm::vec2(2, 1));
    EXPECT_TRUE(drawn->FlipX());
    EXPECT_EQ(drawn->SortingLayer(), "Front");
    EXPECT_EQ(drawn->Blend(), BlendMode::Additive);
    EXPECT_FALSE(drawn->Enabled());

    auto cameraType = types.Find("Camera");
    ASSERT_TRUE(cameraType);
    auto camera = std::dynamic_pointer_cast<Camera>(cameraType->create());
    Node view = Node::Map();
    view.Set("orthographicSize", Number("5.4"));
    view.Set("depth", Number("-1"));
    // 9 is 1001 in binary, so layers 0 and 3 are shown and layer 1 is not.
    view.Set("cullingMask", Number("9"));
    view.Set("clear", Node::Text("false", Node::Hint::Bool));
    view.Set("clearColor", Node::Text("#00ff00"));
    view.Set("viewport", Numbers({"0", "0", "0.5", "1"}));
    ReadFields(*cameraType, camera.get(), view, context);
    EXPECT_EQ(context.ErrorCount(), 0);
    // 5.4 has no exact binary form, so this comparison allows a few units in the last place;
    // values such as 0.25 and 0.5 are compared exactly.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    EXPECT_EQ(camera->Depth(), -1);
    EXPECT_TRUE(camera->Shows(0));
    EXPECT_FALSE(camera->Shows(1));
    EXPECT_TRUE(camera->Shows(3));
    EXPECT_FALSE(camera->Clears());
    EXPECT_EQ(camera->ClearColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(camera->Viewport(), glm::vec4(0, 0, 0.5f, 1));
}

TEST(RenderTypesTest, SceneDataSetsTheFieldsOfLinesMeshesLightsAndLayers) {
    TypeRegistry types;
    types.Register<Component>("Component");
    RegisterRenderTypes(types);
    ReadContext context;
    // Makes a component of the named type and fills it from the data. All calls share one context,
    // so the error count is checked once, after the last of them.
    auto make = [&](const char* name, Node data) {
        auto type = types.Find(name);
        // EXPECT and not ASSERT, because ASSERT leaves by a plain return, which a lambda that
        // returns a value does not allow.
        EXPECT_TRUE(type) << name;
        auto made = type->create();
        // Here the object is known just by the base that create returns, so Adjust supplies the
        // address ReadFields works on. The test above passes a pointer already cast to the
        // concrete type.
        ReadFields(*type, type->Adjust(*made), data, context);
        return made;
    };

    Node lineData = Node::Map();
    Node points = Node::List();
    // Two numbers are enough for a point: z becomes 0, as the expected {0, 0, 0} shows.
    points.Add(Numbers({"0", "0"}));
    points.Add(Numbers({"1", "2", "3"}));
    lineData.Set("positions", points);
    lineData.Set("useWorldSpace", Node::Text("false", Node::Hint::Bool));
    lineData.Set("startWidth", Number("0.25"));
    lineData.Set("endWidth", Number("0.5"));
    lineData.Set("startColor", Node::Text("red"));
    lineData.Set("endColor", Node::Text("#0000ff"));
    lineData.Set("sortingLayer", Node::Text("Front"));
    lineData.Set("order", Number("7"));
    lineData.Set("blend", Node::Text("additive"));
    // The cast gives null if the registry made another type, and the ASSERT after it then ends the
    // test before the pointer is used.
    auto line = std::dynamic_pointer_cast<LineRenderer>(make("LineRenderer", lineData));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Positions(), (std::vector<glm::vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_FALSE(line->UseWorldSpace());
    EXPECT_EQ(line->StartWidth(), 0.25f);
    EXPECT_EQ(line->EndWidth(), 0.5f);
    EXPECT_EQ(line->StartColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(line->EndColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(line->SortingLayer(), "Front");
    EXPECT_EQ(line->Order(), 7);
    EXPECT_EQ(line->Blend(), BlendMode::Additive);

    Node meshData = Node::Map();
    meshData.Set("color", Node::Text("#00ff00"));
    meshData.Set("blend", Node::Text("multiply"));
    auto mesh = std::dynamic_pointer_cast<MeshRenderer>(make("MeshRenderer", meshData));
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(mesh->Blend(), BlendMode::Multiply);

    Node lightData = Node::Map();
    // Enum values are written as lower-case words, as with "sliced" and "additive" for the sprite.
    lightData.Set("kind", Node::Text("global"));
    lightData.Set("color", Node::Text("#ff0000"));
    lightData.Set("intensity", Number("0.4"));
    lightData.Set("radius", Number("6"));
    lightData.Set("innerRadius", Number("2"));
    lightData.Set("sortingLayer", Node::Text("Back"));
    auto light = std::dynamic_pointer_cast<Light2D>(make("Light2D", lightData));
    ASSERT_TRUE(light);
    EXPECT_EQ(light->Kind(), LightKind::Global);
    EXPECT_EQ(light->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(light->Intensity(), 0.4f);
    EXPECT_EQ(light->Radius(), 6);
    EXPECT_EQ(light->InnerRadius(), 2);
    EXPECT_EQ(light->SortingLayer(), "Back");
    EXPECT_EQ(context.ErrorCount(), 0);

    // A screen layer is a base for canvases: described, but not made from data alone.
    auto layerType = types.Find("ScreenLayer");
    ASSERT_TRUE(layerType);
    // The description exists but its create is empty, so code that makes objects by name has to
    // test create before calling it.
    EXPECT_FALSE(layerType->create);
    // FindField takes this by reference, and the test looks just at whether the field was found.
    void* owner = nullptr;
    EXPECT_TRUE(layerType->FindField("sortOrder", owner));
    EXPECT_TRUE(layerType->FindField("camera", owner));
}

} // namespace
} // namespace Engine::Testing
