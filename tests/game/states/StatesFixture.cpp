/*
 * Sets up a headless game for the state tests and offers helpers that build objects, trees,
 * skeletons and noting triggers in it. The constructor writes its data files first, then indexes
 * them, then adds the sound and tree services that advance with the frames. Tree ticks go to a
 * string list held as an app service, while triggers note into the fixture's journal.
 */
#include "tests/game/states/StatesFixture.h"

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLoader.h"
#include "engine/behaviour/BehaviourTask.h"
#include "engine/behaviour/BehaviourTreeAsset.h"
#include "engine/behaviour/BehaviourTrees.h"
#include "engine/behaviour/BehaviourTypes.h"
#include "engine/core/TypeBuilder.h"
#include "engine/resources/DataFile.h"
#include "engine/scene/World.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/data/audio/AudioSystem.h"
#include "framework/data/audio/SoundManager.h"
#include "framework/data/audio/SoundTrack.h"
#include "game/core/progress/AnimSaveData.h"
#include "game/core/progress/MiniGameSaveData.h"
#include "game/interface/windows/MaskWindow.h"
#include "tests/framework/data/audio/AudioRun.h"

namespace Quarrow::Testing {

using OrlimGame::Visitor;

namespace {

/// A leaf that notes its ticks and runs for ever.
class NoteTask : public Engine::ActionTask {
public:
    std::string note;

    static void Describe(Engine::TypeBuilder<NoteTask>& type) {
        type.Base<Engine::ActionTask>().Field("note", &NoteTask::note);
    }

protected:
    Engine::TaskStatus OnUpdate() override {
        // The list is looked up as a service, so it must be registered before a tree with this
        // task ticks.
        Engine::Service<std::vector<std::string>>().push_back(note + " tick");
        // Never finishing keeps the tree on this leaf, which gives one note per frame until the
        // tree is stopped.
        return Engine::TaskStatus::Running;
    }
};

// Clip lengths follow from the last key: hop ends at 0.5 s and wave at 1 s. The tests time their
// runs by these and by the talk event at 0.5 s.
constexpr const char* birdSkeleton = R"(bones: [root, {name: body, parent: root}]
events: {talk: ~}
clips:
  hop: {bones: {body: {translate: {0: [0, 0], 0.25: [0, 0.5], 0.5: [0, 0]}}}}
  turnL2R: {bones: {root: {scale: {0: 1, 0.3: [-1, 1]}}}}
  turnR2L: {bones: {body: {scale: {0: 1, 0.3: [-1, 1]}}}}
  right: {duration: 60, bones: {root: {scale: {0: [-1, 1]}}}}
  wave:
    bones: {body: {rotate: {0: 0, 1: 20}}}
    events: [{time: 0.5, name: talk}]
)";

} // namespace

StatesFixture::StatesFixture() {
    app.Types().Register<NoteTask>("Test.Note");
    // chime and hum last 3 s, long enough that silence in a test means they were stopped; tick
    // ends by itself after 0.2 s.
    OrlimGame::Testing::WriteTone(root / "pack/Audios/chime.wav", 660, 3);
    OrlimGame::Testing::WriteTone(root / "pack/Audios/hum.wav", 220, 3);
    OrlimGame::Testing::WriteTone(root / "pack/Audios/tick.wav", 1200, 0.2);
    // Talk_hum shares the file of hum, so a difference in how the two play can come from the id
    // alone.
    Pack("AudioSystemSetting.yaml", "audioParams:\n"
                                    "  - {audioId: chime, audioPath: chime}\n"
                                    "  - {audioId: hum, audioPath: hum}\n"
                                    "  - {audioId: tick, audioPath: tick}\n"
                                    "  - {audioId: Talk_hum, audioPath: hum}\n");
    Pack("Test/Bird.skeleton.yaml", birdSkeleton);
    Pack("UI/MaskWindow.yaml", R"(name: MaskWindow
components:
  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1]}
  - CanvasGroup: {}
  - ReferenceCollector: {}
  - Image: {color: "#00000001"}
)");
    // Comes after the files are written, so that the index includes them.
    Reindex();
    Engine::RegisterAudioLoader(*resources);
    auto& audio = app.AddService(std::make_shared<Engine::Audio>(app.GetTime(), Engine::AudioOutput::Memory));
    app.AddFrameStep(Engine::FramePhase::Platform, [&audio] { audio.Step(); });
    auto& trees = app.AddService(std::make_shared<Engine::BehaviourTrees>());
    Engine::RegisterBehaviourTreeLoader(*resources, app.Types());
    app.AddFrameStep(Engine::FramePhase::Animate, [&trees] { trees.Tick(); });
    app.AddService(std::make_shared<std::vector<std::string>>());
    auto store = Saves().Default();
    store->RegisterSubData(MiniGameSaveData::Shared());
    store->RegisterSubData(AnimSaveData::Shared());
    Visitor::SetAudio(OrlimGame::AudioSystem::Create());
}

StatesFixture::~StatesFixture() {
    // The audio system is reached through Visitor, outside this object, so it is let go here while
    // the inherited app still exists.
    Visitor::SetAudio(nullptr);
}

Engine::Ref<Engine::SceneObject> StatesFixture::Object(const std::string& name,
                                                       const Engine::Ref<Engine::SceneObject>& parent) {
    auto object = app.GetWorld().CreateObject(name);
    if (parent) {
        object->SetParent(parent, false);
    }
    return object;
}

Engine::Ref<Engine::BehaviourTree> StatesFixture::Tree(const Engine::Ref<Engine::SceneObject>& owner,
                                                       const std::string& text) {
    std::string error;
    auto node = Engine::ReadDataText(text, "test.tree.yaml", error);
    EXPECT_TRUE(node) << error;
    auto tree = owner->AddComponent<Engine::BehaviourTree>();
    // Set before the asset, so the tree stays idle until a test calls EnableTree().
    tree->SetStartWhenEnabled(false);
    // Text that does not parse has already failed the expectation above; the tree then gets a null
    // asset and the test goes on.
    tree->SetAsset(node ? Engine::ReadBehaviourTree(*node, app.Types()) : nullptr);
    return tree;
}

Engine::Ref<Engine::BehaviourTree> StatesFixture::NotingTree(const std::string& note) {
    // For "gate" the text is "tree: {Test.Note: {note: gate}}". The note goes in unquoted, so it
    // must not contain a comma or brace. It also names the object, which lets a path such as
    // "/gate" find the tree.
    notingTrees.push_back(Tree(Object(note), "tree: {Test.Note: {note: " + note + "}}\n"));
    return notingTrees.back();
}

std::vector<std::string> StatesFixture::Played() {
    Frames(1);
    // Ticks are taken before the trees are stopped. A tick in a later call then proves that
    // something started the tree again.
    auto ticks = std::exchange(app.Service<std::vector<std::string>>(), {});
    for (const auto& tree : notingTrees) {
        if (tree) {
            tree->DisableTree();
        }
    }
    return ticks;
}

Engine::Ref<Engine::Skeleton> StatesFixture::Skeleton(const Engine::Ref<Engine::SceneObject>& owner) {
    auto skeleton = owner->AddComponent<Engine::Skeleton>();
    skeleton->SetData(resources->Load<Engine::SkeletonData>("Test/Bird"));
    return skeleton;
}

Engine::Ref<OrlimGame::TriggerObject> StatesFixture::Note(const std::string& note) {
    auto trigger = Object(note)->AddComponent<NoteOn>();
    // Shares the fixture's journal, so notes from all these triggers reach Heard() in the order
    // they fired.
    trigger->journal = journal;
    trigger->note = note;
    return trigger;
}

int StatesFixture::Sounding() const {
    int count = 0;
    for (const auto& track : Visitor::Audio()->Sound().AudioPool()->ActiveObjects()) {
        // A track can be active in the pool without playing; such a track is not counted.
        count += track->IsPlaying() ? 1 : 0;
    }
    return count;
}

bool StatesFixture::MaskOpen() const {
    return Visitor::Window()->IsOpened<MaskWindow>();
}

} // namespace Quarrow::Testing
