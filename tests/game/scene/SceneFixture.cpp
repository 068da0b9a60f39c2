/*
 * Builds a logged-in chapter with one scene, a small prop table and a tween loop, and offers short
 * helpers for objects, triggers and flags. The constructor's order matters: the table is written
 * before its folder is added, and login comes before the default save store is fetched and given
 * its records.
 */
#include "tests/game/scene/SceneFixture.h"

#include "engine/resources/Resources.h"
#include "framework/core/Visitor.h"
#include "framework/data/save/SaveDataManager.h"
#include "game/core/progress/MiniGameManager.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/core/progress/NoteSaveDate.h"
#include "game/core/progress/PropSaveData.h"
#include "game/core/scene/doors/DoorsSaveData.h"

namespace Quarrow::Testing {

SceneFixture::SceneFixture() {
    Pack("Config/Prop.csv", "ID,NameKey,UIIcon,UsageCount,DescKey\n"
                            "12,1012,key,1,2012\n"
                            "13,1013,apple,2,2013\n"
                            "14,1014,stamp,1,2014\n"
                            "66,1066,eye,1,2066\n"
                            "67,1067,star,1,2067\n");
    // The pack's files are listed when its folder is added.
    app.FindService<Engine::Resources>()->AddFolder(root / "pack");
    tweens = &app.AddService(Engine::Make<Engine::TweenManager>());
    // Moves the tweens on once per frame, so Frames(1) advances them by 0.1 s.
    app.AddFrameStep(Engine::FramePhase::Animate, [this] { tweens->Update(app.GetTime()); });
    Login();
    auto store = Saves().Default();
    // The records are registered before a test changes any progress, so that a save can carry
    // them.
    store->RegisterSubData(MiniGameSaveData::Shared());
    store->RegisterSubData(DoorsSaveData::Shared());
    store->RegisterSubData(PropSaveData::Shared());
    store->RegisterSubData(PropBackpackSaveData::Shared());
    store->RegisterSubData(NoteSaveDate::Shared());
    store->OnSaveSuccessHandle += [this](const std::string&) { ++writes; };
    scene = app.GetWorld().CreateScene("Room");
}

Engine::Ref<Engine::SceneObject> SceneFixture::Object(const std::string& name,
                                                      const Engine::Ref<Engine::SceneObject>& parent) {
    auto object = app.GetWorld().CreateObject(name, scene);
    if (parent) {
        object->SetParent(parent, false);
    }
    return object;
}

Engine::Ref<OrlimGame::TriggerObject> SceneFixture::Trigger(const std::string& note) {
    auto trigger = Object(note)->AddComponent<NoteTrigger>();
    // The trigger writes through this pointer when it turns, so it is set before the trigger is
    // handed out.
    trigger->journal = journal;
    trigger->note = note;
    return trigger;
}

void SceneFixture::Unlock(const std::string& flag) {
    OrlimGame::Visitor::MiniGame().Unlock(flag);
}

} // namespace Quarrow::Testing
