/*
 * Draws a small square mesh and follows it through changes to its colours, texture coordinates and
 * vertices, reading pixels after each. The mesh is shared by pointer and edited after SetMesh, so
 * the renderers must notice edits they were not told about.
 */
#include "engine/render/MeshRenderer.h"

#include "RenderFixture.h"

namespace Engine::Testing {
namespace {

TEST_F(RenderTest, AMeshDrawsItsTrianglesAndShowsChangesToItself) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    // The first two triangles make the square. The last two name vertices 9 and -1, which don't
    // exist, and must not disturb the picture.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 1, 9, -1, 0, 1});
    mesh->SetColors({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    auto drawn = World().CreateObject("Mesh")->AddComponent<MeshRenderer>();
    drawn->SetMesh(mesh);
    Image shot = Shot();
    // One point in each triangle: upper left in the second, lower right in the first.
    EXPECT_EQ(At(shot, {1850, 1150}), red);
    EXPECT_EQ(At(shot, {2000, 1000}), red);
    EXPECT_EQ(At(shot, {2050, 1080}), blue);

    // Texture coordinates pick the texture's colours; the renderer's colour multiplies them.
    Image halves = SolidImage(2, 1, green);
    // Turns the right pixel white. Tinted red it shows red, where green would give black.
    halves.pixels[4] = 255;
    halves.pixels[5] = 255;
    halves.pixels[6] = 255;
    drawn->SetTexture(Texture::FromImage(std::move(halves)));
    mesh->SetColors({});
    mesh->SetUvs({{0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.5f}});
    // Asked before Shot, which draws the frame.
    EXPECT_TRUE(Drawing().HasChanges()) << "a change to the mesh itself";
    EXPECT_EQ(At(Shot(), {1920, 1080}), green);
    drawn->SetColor({1, 0, 0, 1});
    mesh->SetUvs({{0.75f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.5f}, {0.75f, 0.5f}});
    EXPECT_EQ(At(Shot(), {1920, 1080}), red);

    // Moved by its mesh alone; a mesh shared by two renderers changes both.
    mesh->SetVertices({{3, -1, 0}, {5, -1, 0}, {5, 1, 0}, {3, 1, 0}});
    auto twin = World().CreateObject("Twin")->AddComponent<MeshRenderer>();
    twin->SetMesh(mesh);
    twin->Owner().SetLocalPosition({0, 4, 0});
    shot = Shot();
    EXPECT_EQ(At(shot, {1920, 1080}), blue);
    EXPECT_EQ(At(shot, {2320, 1080}), red);
    // The twin has neither texture nor colour set, so it shows plain white.
    EXPECT_EQ(At(shot, {2320, 1480}), (Image::Pixel{255, 255, 255, 255}));
    mesh->Clear();
    EXPECT_EQ(At(Shot(), {2320, 1080}), blue);
}

} // namespace
} // namespace Engine::Testing
