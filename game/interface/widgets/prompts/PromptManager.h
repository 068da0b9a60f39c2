#pragma once

#include "engine/core/Ref.h"
#include "framework/core/BaseObject.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "game/interface/widgets/prompts/PromptTemplates.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class UIImage;
}

namespace Quarrow {

/// The pool of a tutorial's highlight frames.
class PromptAreaFramePool : public OrlimGame::SceneObjectPool {
public:
    using SceneObjectPool::SceneObjectPool;
};

/// The pool of a tutorial's prompt texts.
class PromptTextPool : public OrlimGame::SceneObjectPool {
public:
    using SceneObjectPool::SceneObjectPool;
};

/// The tutorial overlay: highlight frames and prompt texts over a screen that darkens while a frame shows, placed
/// and cleared by the tutorial's trees.
class PromptManager : public OrlimGame::BaseObject {
public:
    /// The one that woke last; nothing before.
    static Engine::Ref<PromptManager> instance();

    Engine::Ref<Engine::UIImage> bg;
    Engine::Ref<Engine::SceneObject> promptAreaFrameParent;
    Engine::Ref<Engine::SceneObject> promptTextParent;
    Engine::Ref<Engine::SceneObject> promptAreaFrameTemplate;
    Engine::Ref<Engine::SceneObject> promptTextTemplate;

    void SetPromptAreaFrame(glm::vec3 pos, glm::vec2 size, bool isUIPos);
    void SetPromptText(glm::vec3 pos, const std::string& key, bool isUIPos, PromptOrientation orientation);
    /// Clears every frame and text, and lets the screen brighten again.
    void RecycleAllPrompt(bool isNeedTween);
    size_t ShownCount() const { return levelSelectItem.size() + jigsawItem.size(); }

    static void Describe(Engine::TypeBuilder<PromptManager>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FadeBackground(float alpha);
    void OnChangeFade(float time, bool forward);

    std::shared_ptr<PromptAreaFramePool> promptAreaFramePool;
    std::shared_ptr<PromptTextPool> promptTextPool;
    std::vector<Engine::Ref<PromptAreaFrame>> levelSelectItem;
    std::vector<Engine::Ref<PromptText>> jigsawItem;
};

} // namespace Quarrow
