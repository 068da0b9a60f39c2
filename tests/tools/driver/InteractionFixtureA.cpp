/*
 * Turns what happens in the workroom scene into log lines and on-screen text that the script in
 * InteractionDriveTestA.cpp waits for, so rewording a message here stalls that script. The desk
 * subscribes to the state machine and the navigation control in Start, polls the arrow keys in
 * Update and unsubscribes in OnDestroy. Focus changes come back through the one control that
 * Instance() returns: the desk logs them, and the frames ask it whether they hold the focus.
 */
#include "InteractionFixtureA.h"

#include "engine/behaviour/BehaviourTree.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"
#include "engine/text/WorldText.h"
#include "framework/interaction/behaviour/BaseBTTasks.h"
#include "framework/interaction/behaviour/BehaviorTreeUtils.h"
#include "framework/interaction/navigation/OrlimNavigationControl.h"
#include "framework/interaction/navigation/OrlimNavigationItem.h"
#include "framework/interaction/states/OrlimStateMachine.h"
#include "framework/interaction/widgets/OrlimUISlider.h"

#include <fmt/core.h>

using namespace OrlimGame;

namespace Quarrow::Testing {
namespace {

/// A picture frame on the wall that shows its gilt halo while the focus is on it.
class FocusFrame : public OrlimNavigationItem {
public:
    Engine::Ref<Engine::SceneObject> halo;

    static void Describe(Engine::TypeBuilder<FocusFrame>& type) {
        type.Base<OrlimNavigationItem>().Field("halo", &FocusFrame::halo);
    }

protected:
    // The flag passed in is ignored; the control is asked instead, so the halo follows what the
    // control holds at the moment of the call.
    void OnHoverChangedHandle(bool) override {
        if (halo) {
            halo->SetActive(OrlimNavigationControl::Instance().IsHover(Engine::Ref<OrlimNavigationItem>(this)));
        }
    }
};

/// The workroom's desk: it tells the log about every press, step, focus, state and tree, and passes the arrow keys
/// on to the focus.
class WorkroomDesk : public Engine::Script {
public:
    Engine::Ref<OrlimStateMachine> wren;
    Engine::Ref<OrlimUISlider> glow;
    Engine::Ref<Engine::SpriteRenderer> lampLight;
    Engine::Ref<FocusFrame> firstFrame;
    Engine::Ref<Engine::WorldText> status;

    // The strings are the names under which fields and methods are registered, so renaming a C++
    // member leaves them as they are.
    static void Describe(Engine::TypeBuilder<WorkroomDesk>& type) {
        type.Base<Engine::Script>()
            .Field("wren", &WorkroomDesk::wren)
            .Field("glow", &WorkroomDesk::glow)
            .Field("lampLight", &WorkroomDesk::lampLight)
            .Field("firstFrame", &WorkroomDesk::firstFrame)
            .Field("status", &WorkroomDesk::status)
            .Method("Clicked", &WorkroomDesk::Clicked)
            .Method("GlowChanged", &WorkroomDesk::GlowChanged)
            .Method("AskTree", &WorkroomDesk::AskTree);
    }

    void Clicked(std::string button) {
        Engine::Log::Info("button {} clicked", button);
        Say(fmt::format("You pressed {} · 你按下了{}", button, button));
    }
    void GlowChanged() {
        if (!glow) {
            return;
        }
        // Steps count from 0, so five steps run from 0 to 4 and the top one logs as "glow at step
        // 4 of 4".
        const int last = glow->numberOfSteps - 1;
        Engine::Log::Info("glow at step {} of {}", glow->CurrentStep(), last);
        if (lampLight) {
            auto colour = lampLight->GetColor();
            // The slider's value becomes the alpha unscaled; the light's red, green and blue stay
            // as they were.
            colour.a = glow->value();
            lampLight->SetColor(colour);
        }
        Say(fmt::format("Lamp glow {} of {} · 灯光第{}档", glow->CurrentStep(), last, glow->CurrentStep()));
    }
    void AskTree() {
        // The callback logs the outcome when the tree ends; a status other than Success is
        // reported as a failure.
        BehaviorTreeUtils::Instance().RunExternalBehavior("Workroom/Chore", [](Engine::BehaviourTree& tree) {
            Engine::Log::Info("tree Workroom/Chore ended {}",
                              tree.Status() == Engine::TaskStatus::Success ? "in success" : "in failure");
        });
    }

protected:
    void Start() override {
        if (wren) {
            wren->OnStateChanged.Add(Engine::Bind(this, &WorkroomDesk::StateChanged));
            // A machine that already has a state when the desk subscribes will not announce it
            // again, so that first state is logged by hand. A negative index means no state yet.
            if (wren->CurrentIndex() >= 0) {
                StateChanged();
            }
        }
        // Subscribing comes before SetHover below, so that the opening focus is logged too.
        OrlimNavigationControl::Instance().OnNavigationChanged.Add(Engine::Bind(this, &WorkroomDesk::FocusChanged));
        if (firstFrame) {
            OrlimNavigationControl::Instance().SetHover(firstFrame);
        }
    }
    void Update() override {
        const auto& input = Engine::Application::Current()->Service<Engine::Input>();
        OrlimNavigationControl::Instance().Move(input.GetKeyDown("left"), input.GetKeyDown("right"),
                                                input.GetKeyDown("up"), input.GetKeyDown("down"));
    }
    void OnDestroy() override {
        if (wren) {
            // Remove gets a freshly made binding, so it must name the same object and method as
            // the one added in Start.
            wren->OnStateChanged.Remove(Engine::Bind(this, &WorkroomDesk::StateChanged));
        }
        OrlimNavigationControl::Instance().OnNavigationChanged.Remove(Engine::Bind(this, &WorkroomDesk::FocusChanged));
    }

private:
    void Say(const std::string& text) {
        if (status) {
            status->SetText(text);
        }
    }
    // Reads wren unchecked: Start subscribes and calls this only when wren is set.
    void StateChanged() {
        const int index = wren->CurrentIndex();
        auto state = index >= 0 ? wren->totalStates[index] : Engine::Ref<BaseOrlimState>();
        Engine::Log::Info("state {} entered", state ? state->Owner().Name() : std::string("none"));
    }
    void FocusChanged() {
        const auto& hovered = OrlimNavigationControl::Instance().CurrentHoverItem();
        Engine::Log::Info("focus on {}", hovered ? hovered->Owner().Name() : std::string("nothing"));
    }
};

/// A tree task that writes its words on a world text and in the log, and succeeds.
class TellTask : public BaseBTAction {
public:
    Engine::Ref<Engine::WorldText> target;
    std::string words;

    static void Describe(Engine::TypeBuilder<TellTask>& type) {
        type.Base<BaseBTAction>().Field("target", &TellTask::target).Field("words", &TellTask::words);
    }

protected:
    // The task finishes within its own start. Without a target the words still reach the log, and
    // the task still succeeds.
    void OnActionStart() override {
        if (target) {
            target->SetText(words);
        }
        Engine::Log::Info("the tree tells: {}", words);
        TaskSuccess();
    }
};

} // namespace

void RegisterWorkroomTypes(Engine::Application& app) {
    app.Types().Register<FocusFrame>("Quarrow.Test.FocusFrame");
    app.Types().Register<WorkroomDesk>("Quarrow.Test.WorkroomDesk");
    app.Types().Register<TellTask>("Quarrow.Test.Tell");
}

} // namespace Quarrow::Testing
