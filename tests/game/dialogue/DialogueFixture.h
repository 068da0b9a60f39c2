#pragma once

#include "engine/behaviour/BehaviourTree.h"
#include "engine/input/PointerEvent.h"
#include "game/core/scene/clickables/Clickable.h"
#include "game/interface/widgets/bubbles/DialogueGroup.h"
#include "game/interface/widgets/bubbles/DialogueWindow.h"
#include "tests/game/interface/ScreenFixture.h"

#include <string>
#include <vector>

namespace Quarrow::Testing {

/// The shipped bubble window over the screen fixture, with a main camera, the level service, trees on the frame
/// loop and a dialogue table of five lines "d1" to "d5" whose texts are shipped menu texts.
struct DialogueFixture : ScreenFixture {
    Engine::Ref<Engine::SceneObject> camera;
    std::vector<bool> onDialogue;

    DialogueFixture();

    static Engine::Ref<DialogueWindow> Window() { return DialogueWindow::instance(); }
    /// The text ids of the talker's bubbles, newest first; empty when it has no group.
    static std::vector<std::string> Keys(const std::string& talker);
    static std::shared_ptr<DialogueGroup> Group(const std::string& talker) { return Window()->FindGroup(talker); }
    /// A tree of the test's pack run by a new object, not yet started.
    Engine::Ref<Engine::BehaviourTree> Tree(const std::string& name, const std::string& yaml);
    /// A root object with a clickable.
    Engine::Ref<Clickable> ClickableObject(const std::string& name);
    static void ClickDown(Clickable& clickable) {
        Engine::PointerEvent event;
        clickable.OnPointerDown(event);
    }
};

} // namespace Quarrow::Testing
