#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interface/screens/ViewBase.h"

#include <memory>
#include <string>

namespace Engine {
class CanvasGroup;
class CanvasSkeleton;
class Label;
class RectTransform;
class TrackEntry;
class UIImage;
} // namespace Engine

namespace Quarrow {

class PropBarLogic;
class PropPopGroupLogic;

/// The view over a chapter's scenes: the way back to the menu, the painter's book, achievements and notes, the note
/// progress, the achievement toast, the prop bar and the held prop's description. One for the run.
class MainView : public ViewBase {
public:
    static std::shared_ptr<MainView> Instance();

    void ShowBookBtn();
    const Engine::Ref<Engine::SceneObject>& BookButton() const { return _bookBtn; }
    /// Where picked props fly to, in the world.
    glm::vec3 GetPropAreaPos() const;
    /// The view's template is bound and has the point props fly to.
    bool HasPropArea() const;

    const std::shared_ptr<PropBarLogic>& BarLogic() const { return _barLogic; }

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    void OnShowing(const std::shared_ptr<OrlimGame::IUIParam>& param) override;
    void OnShowed() override;
    void OnClosed() override;

private:
    void OnBackClick();
    void OnAchievementClick();
    void OnNoteChange(std::string noteID);
    void OnHideInteractions();
    void ShowAchievementAnim(const std::string& achievementID);
    void ShowAchievementFinish(std::shared_ptr<Engine::TrackEntry> trackEntry);
    void ListenToButtonSkeleton(bool on);

    std::shared_ptr<PropBarLogic> _barLogic;
    std::shared_ptr<PropPopGroupLogic> _propPopLogic;
    Engine::Ref<Engine::CanvasGroup> _interactions;
    Engine::Ref<Engine::UIImage> _noteProgressBar;
    Engine::Ref<Engine::UIImage> bookBtnIcon;
    Engine::Ref<Engine::CanvasSkeleton> achievementAnim;
    Engine::Ref<Engine::CanvasSkeleton> achievementBtn;
    Engine::Ref<Engine::Label> _noteProgressValue;
    Engine::Ref<Engine::Label> achievementTitle;
    Engine::Ref<Engine::RectTransform> propPoCenter;
    Engine::Ref<Engine::SceneObject> _bookBtn;
    std::optional<Engine::Sequence> toast;
};

} // namespace Quarrow
