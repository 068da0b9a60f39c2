/*
 * Taps a button at (4, 4) and checks which of its three events fire and in what order. The
 * listeners add words to one shared list, which is cleared between the steps so that each check
 * sees only its own taps.
 */
#include "game/content/minigames/tap/ClickableGameItem.h"

#include "TapFixture.h"

using namespace Quarrow;
using testing::ElementsAre;

namespace {

struct Clickables : Testing::TapGames {
    std::vector<std::string> heard;

    Engine::Ref<ClickableButton> Button(glm::vec2 at) {
        auto button = Touchable("Button", at, {})->AddComponent<ClickableButton>();
        button->OnClickEvent.AddListener([this] { heard.push_back("click"); });
        button->OnClickDownEvent.AddListener([this] { heard.push_back("down"); });
        button->OnClickUpEvent.AddListener([this] { heard.push_back("up"); });
        return button;
    }
};

TEST_F(Clickables, TheLeftButtonPressesReleasesAndClicksAndOnlyClicksWaitForClickEnable) {
    Start();
    auto button = Button({4, 4});
    Tap({4, 4});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));

    heard.clear();
    Tap({4, 4}, 1);
    // Two units from the button's centre, which is outside its touch area.
    Tap({6, 4});
    EXPECT_TRUE(heard.empty()) << "the right button and a tap beside it do nothing";

    button->clickEnable = false;
    Tap({4, 4});
    EXPECT_THAT(heard, ElementsAre("down", "up"));
    EXPECT_TRUE(errors.empty());
}

} // namespace
