/*
 * Loads a scene from a small pack and checks that its WorldText components carry the properties
 * set in the YAML. The fixture registers the component types and writes its files before it opens
 * the pack, then registers the font loader and adds the Fonts service. One object names a working
 * font and the other a broken one, so both outcomes of a font path are covered.
 */
#include "../resources/PackFixture.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextTypes.h"
#include "engine/text/WorldText.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct TextScene : PackFixture {
    TextScene() {
        RegisterRenderTypes(app.Types());
        RegisterTextTypes(app.Types());
        // The pack's font is the system's, linked rather than copied.
        std::filesystem::create_directories(folder / "Fonts");
        std::filesystem::create_symlink(Fonts::systemFontFile, folder / "Fonts/WenKai.ttf");
        // The name has a font's extension, so the failure comes from the contents and not from a
        // missing file.
        Write("Fonts/Broken.ttf", "not a font");
        Write("Scenes/Sign.scene.yaml", R"(
- name: Sign
  components:
    - WorldText: {text: "<b>书房</b> Study", font: Fonts/WenKai, fontSize: 0.5, width: 4, align: center,
                  pivot: [0, 1], noLineStart: "，。", visibleCharacters: 2, color: orange, order: 3}
- name: Plain
  components: [WorldText: {text: "x", font: Fonts/Broken, rich: false}]
)");
        Open();
        RegisterFontLoader(*resources);
        app.AddService(std::make_shared<Fonts>());
    }
};

TEST_F(TextScene, SceneFilesSetWorldTextAndItsFontByPackPath) {
    auto load = scenes->Load("Sign");
    // The load is finished by running a frame; the scene is read after that.
    Frame();
    ASSERT_TRUE(load->IsDone());
    auto text = load->GetScene()->Find("Sign")->GetComponent<WorldText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "<b>书房</b> Study");
    ASSERT_TRUE(text->GetFont());
    EXPECT_EQ(text->GetFont()->Path(), "Fonts/WenKai");
    EXPECT_EQ(text->Align(), TextAlign::Center);
    EXPECT_EQ(text->Pivot(), glm::vec2(0, 1));
    EXPECT_EQ(text->VisibleCharacters(), 2);
    EXPECT_EQ(text->Order(), 3);
    const TextLayout& layout = text->Layout();
    // Two Chinese characters, a space and five letters make eight: tags don't count, and showing
    // two characters doesn't shorten the layout.
    EXPECT_EQ(layout.Characters().size(), 8u);
    EXPECT_EQ(layout.Quads()[0].style, GlyphStyle::Bold);
    EXPECT_FLOAT_EQ(layout.Quads()[0].size, 0.5f);
    EXPECT_EQ(layout.Options().noLineStart, U"，。");
    // The pivot puts the block's top left at the object.
    EXPECT_EQ(text->LayoutOrigin(), glm::vec2(0, 0));

    // A file that is no font is an error that names it; the text falls back to the default font.
    auto plain = load->GetScene()->Find("Plain")->GetComponent<WorldText>();
    // The component keeps an empty font instead of reporting the default one, which steps in when
    // the text is laid out.
    EXPECT_FALSE(plain->GetFont());
    EXPECT_TRUE(ErrorMentions("Broken"));
    EXPECT_EQ(plain->Layout().Quads().size(), 1u);
    EXPECT_EQ(plain->Layout().Quads()[0].kind, QuadKind::Glyph);
}

} // namespace
} // namespace Engine
