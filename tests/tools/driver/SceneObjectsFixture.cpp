#include "SceneObjectsFixture.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/text/WorldText.h"
#include "framework/core/EventArgs.h"
#include "framework/core/EventCenter.h"
#include "framework/core/Visitor.h"
#include "framework/data/login/DefaultLoginFlow.h"
#include "framework/data/save/SaveDataManager.h"
#include "framework/interaction/triggers/TriggerObject.h"
#include "game/core/flow/EventConst.h"
#include "game/core/flow/SaveRecords.h"
#include "game/core/progress/PropManager.h"
#include "game/core/scene/clickables/Clickable.h"
#include "game/core/scene/doors/DoorsSaveData.h"

#include <any>
#include <string>

using OrlimGame::Visitor;

namespace Quarrow::Testing {
namespace {

/// Says a line in the log and on the status line.
void Tell(const Engine::Ref<Engine::WorldText>& status, const std::string& text) {
    Engine::Log::Info("{}", text);
    if (status) {
        status->SetText(text);
    }
}

/// Logs the chapter in, as the game's login flow does, and then plays the part of the main game's flow and prop
/// bar: a picked prop is handed over at once and taken in hand; each step is told.
class SceneDesk : public OrlimGame::BaseObject {
public:
    Engine::Ref<Engine::WorldText> status;

    static void Describe(Engine::TypeBuilder<SceneDesk>& type) {
        type.Base<BaseObject>().Field("status", &SceneDesk::status);
    }

protected:
    void OnAwake() override {
        BaseObject::OnAwake();
        auto login = Engine::Make<OrlimGame::DefaultLoginFlow>();
        login->Init(true);
        login->StartLogin([] {}, [](const std::string& reason) { Engine::Log::Error("login failed: {}", reason); });
        RegisterSaveRecords();
        Visitor::SaveData()->Default()->RegisterSubData(DoorsSaveData::Shared());
        auto& events = Visitor::EventCenter();
        events.AddListener(EventConst::PropGetPicked, Picked());
        events.AddListener(EventConst::HoldProp, Held());
        events.AddListener(EventConst::UsePropInput, Used());
        events.AddListener(EventConst::CancelHoldProp, Dropped());
        events.AddListener(EventConst::OnMiniGameUnlock, Unlocked());
        Tell(status, "The desk is ready · 桌子备好了");
    }
    void OnDestroy() override {
        BaseObject::OnDestroy();
        auto& events = Visitor::EventCenter();
        events.RemoveListener(EventConst::PropGetPicked, Picked());
        events.RemoveListener(EventConst::HoldProp, Held());
        events.RemoveListener(EventConst::UsePropInput, Used());
        events.RemoveListener(EventConst::CancelHoldProp, Dropped());
        events.RemoveListener(EventConst::OnMiniGameUnlock, Unlocked());
    }

private:
    using AnyHandle = OrlimGame::EventHandle<OrlimGame::AnyValue>;

    OrlimGame::EventHandle<OrlimGame::PropGetPickedArgs> Picked() { return Engine::Bind(this, &SceneDesk::OnPicked); }
    AnyHandle Held() { return Engine::Bind(this, &SceneDesk::OnHeld); }
    AnyHandle Used() { return Engine::Bind(this, &SceneDesk::OnUsed); }
    OrlimGame::EventHandle<> Dropped() { return Engine::Bind(this, &SceneDesk::OnDropped); }
    AnyHandle Unlocked() { return Engine::Bind(this, &SceneDesk::OnUnlocked); }

    void OnPicked(OrlimGame::PropGetPickedArgs args) {
        auto& props = Visitor::PropMgr();
        props.PickUpProp(args);
        props.HasPropPickUp = false;
        // As the prop bar would: a later tap takes the prop in hand, never the tap that picked it.
        InvokeLater("hold", 0.3f, [id = args.propId] { Visitor::PropMgr().HoldProp(id); });
    }
    void OnHeld(OrlimGame::AnyValue id) {
        used = false;
        Tell(status, "Prop " + std::any_cast<std::string>(id) + " is in hand · 道具在手上");
    }
    void OnUsed(OrlimGame::AnyValue) { used = true; }
    void OnDropped() {
        if (!used) {
            Tell(status, "Nobody wanted it there · 那里用不上");
        }
    }
    void OnUnlocked(OrlimGame::AnyValue id) {
        if (std::any_cast<std::string>(id) == "P2_giveApple") {
            Tell(status, "The postman has his apple and the door is open · 邮差拿到苹果，门开了");
        }
    }

    bool used = false;
};

/// Puts the first prop of the backpack back in hand.
class Satchel : public Clickable {
public:
    Engine::Ref<Engine::WorldText> status;

    static void Describe(Engine::TypeBuilder<Satchel>& type) {
        type.Base<Clickable>().Field("status", &Satchel::status);
    }

protected:
    void OnClickDown() override {
        Clickable::OnClickDown();
        auto& props = Visitor::PropMgr();
        const auto backpack = props.BackpackProps();
        if (backpack.empty()) {
            Tell(status, "The satchel is empty · 背包是空的");
            return;
        }
        // Held from the next frame, so that this tap is not taken for a use.
        InvokeLater("hold", 0.1f, [id = backpack.front()->ID] { Visitor::PropMgr().HoldProp(id); });
    }
};

/// Tells its text each time it is turned on.
class SayTrigger : public OrlimGame::TriggerObject {
public:
    std::string text;
    Engine::Ref<Engine::WorldText> status;

    bool CanTurnOn() const override { return true; }
    void TurnOnHandle() override {
        TriggerObject::TurnOnHandle();
        Tell(status, text);
    }

    static void Describe(Engine::TypeBuilder<SayTrigger>& type) {
        type.Base<TriggerObject>().Field("text", &SayTrigger::text).Field("status", &SayTrigger::status);
    }
};

} // namespace

void RegisterSceneObjectsTypes(Engine::Application& app) {
    app.Types().Register<SceneDesk>("SceneDesk");
    app.Types().Register<Satchel>("Satchel");
    app.Types().Register<SayTrigger>("SayTrigger");
}

} // namespace Quarrow::Testing
