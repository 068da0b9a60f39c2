#include "engine/render/RenderTypes.h"

#include "RenderFixture.h"
#include "engine/core/Codec.h"

namespace Engine::Testing {
namespace {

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
    view.Set("cullingMask", Number("9"));
    view.Set("clear", Node::Text("false", Node::Hint::Bool));
    view.Set("clearColor", Node::Text("#00ff00"));
    view.Set("viewport", Numbers({"0", "0", "0.5", "1"}));
    ReadFields(*cameraType, camera.get(), view, context);
    EXPECT_EQ(context.ErrorCount(), 0);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.4f);
    EXPECT_EQ(camera->Depth(), -1);
    EXPECT_TRUE(camera->Shows(0));
    EXPECT_FALSE(camera->Shows(1));
    EXPECT_TRUE(camera->Shows(3));
    EXPECT_FALSE(camera->Clears());
    EXPECT_EQ(camera->ClearColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(camera->Viewport(), glm::vec4(0, 0, 0.5f, 1));
}

} // namespace
} // namespace Engine::Testing
