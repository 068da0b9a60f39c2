#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Script.h"
#include "framework/core/logic/OrlimComponent.h"
#include "framework/core/pools/SceneObjectPool.h"
#include "framework/data/achievements/AchievementCfg.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
class Slider;
class Template;
class UIImage;
} // namespace Engine

namespace OrlimGame {
class LocalizationLabel;
}

namespace Quarrow {

/// One entry of the achievement list: a closed eye and the title while locked, an open eye, the title and what
/// was done once unlocked.
class AchievementItemLogic : public Engine::Script {
public:
    Engine::Ref<Engine::UIImage> eyeClosed;
    Engine::Ref<Engine::UIImage> eyeOpened;
    Engine::Ref<OrlimGame::LocalizationLabel> titleLabel;
    Engine::Ref<OrlimGame::LocalizationLabel> contentLabel;
    /// The text block, laid out again at once so that the entry's height fits its texts.
    Engine::Ref<Engine::RectTransform> text;
    OrlimGame::AchievementVO _vo;

    void SetData(const OrlimGame::AchievementVO& vo);

    static void Describe(Engine::TypeBuilder<AchievementItemLogic>& type);
};

/// The entries of the achievement list, kept hidden under their parent between showings. One for the run.
class AchievementItemLogicPool {
public:
    static constexpr const char* TemplatePath = "Pool/UI_Pool/achievementItem";

    static AchievementItemLogicPool& Instance();

    /// A new pool of entries under `parent`.
    void Init(const Engine::Ref<Engine::SceneObject>& parent);
    /// An entry, switched on; nothing without a template.
    Engine::Ref<AchievementItemLogic> Create();
    void Despawn(const Engine::Ref<Engine::SceneObject>& item);

    std::shared_ptr<OrlimGame::SceneObjectPool> achievementViewLogicPool;

private:
    std::shared_ptr<Engine::Template> itemTemplate;
};

/// The chapter's letter in its achievements' ids; nothing for a key that is no chapter's.
std::optional<std::string> AchievementLetter(const std::string& chapterKey);

/// The scrolling list of the current chapter's achievements, with the slider beside it running from the top (0) to
/// the bottom (1).
class AchievementViewLogic : public OrlimGame::OrlimComponent {
public:
    /// Rebuilds the entries, so that unlocks show.
    void Refresh();
    void FadeIn(float duration);
    void FadeOut(float duration);

    const std::vector<Engine::Ref<Engine::SceneObject>>& Items() const { return _itemsTemplateObj; }

protected:
    void OnInitialize() override;

private:
    void OnScroll(glm::vec2 position);
    void OnSlider(float value);

    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::ScrollView> _scrollRect;
    std::vector<Engine::Ref<Engine::SceneObject>> _itemsTemplateObj;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Quarrow
