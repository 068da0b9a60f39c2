#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/CallList.h"
#include "framework/core/BaseObject.h"
#include "game/core/progress/MiniGame.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quarrow {

/// A circle of one to eight dots: each press on its circle adds a dot, the dots spreading round the ring, and
/// eight fall back to one.
class M11_item : public OrlimGame::BaseObject, public Engine::MouseHandler {
public:
    /// The dots, each with a sprite renderer.
    std::vector<Engine::Ref<Engine::SceneObject>> posints;
    int index = 1;
    /// Its local y is the ring's radius.
    Engine::Ref<Engine::SceneObject> maxPos;
    /// Told once a new dot has appeared.
    Engine::CallList OnValueChange;
    int lastIndex = 1;

    /// Shows `n` dots at once.
    void SetValue(int n);
    /// One tap without the pointer: the dots spread and the next appears, or eight fall back to one.
    void ChangeState();
    /// Where dot `i` of `n` sits on the ring.
    glm::vec3 DotPlace(int i, int n) const;

    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Describe(Engine::TypeBuilder<M11_item>& type);

private:
    Engine::Task<> Reveal();
    void SetColliderEnabled(bool on);
};

/// The dot lock: when every circle holds its number of dots, the backdrop slides away and the door opens.
class M11_game : public SavableMiniGame {
public:
    struct ItemInfo {
        Engine::Ref<M11_item> btn;
        int correctValue = 1;
        int originValue = 1;

        static void Describe(Engine::TypeBuilder<ItemInfo>& type);
    };

    std::vector<ItemInfo> items;
    Engine::Ref<Engine::SceneObject> endPos;
    /// Moved to `endPos` whenever the circles are right.
    Engine::Ref<Engine::SceneObject> Bg;

    std::string SaveKey() const override { return "M11Game_Input"; }

    static void Describe(Engine::TypeBuilder<M11_game>& type);

protected:
    bool CanUnlock() override;
    void OnStart() override;
    void OnInit() override;
    void OnLoadSaveData(const std::string& text) override;
    std::string GetSaveContent() override;
    void OnDestroy() override;
};

} // namespace Quarrow
