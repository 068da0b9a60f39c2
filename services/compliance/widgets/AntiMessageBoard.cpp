/*
 * Shows a passing message by copying a template and running the copy through two fades with a wait
 * between them. ShowMessage makes the board and calls Show; from there the end of each stage
 * starts the next, through Shown and Hide to Hidden, which destroys the object. There is no queue,
 * so messages sent close together overlap on the layer.
 */
#include "services/compliance/widgets/AntiMessageBoard.h"

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "services/compliance/AntiAddictionSystem.h"
#include "services/compliance/tween/AntiTweenAlpha.h"

namespace OrlimGame::AntiAddiction {

void AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType messageType) {
    std::shared_ptr<Engine::Template> original = AntiGUIControl::LoadTemplate(loadTemplateName);
    Engine::Ref<Engine::SceneObject> layer = AntiAddictionSystem::Instance().AntiUILayer();
    // Both are tested before anything is copied, so a missing layer cannot leave a board without
    // its parent.
    if (!original || !layer) {
        return;
    }
    Engine::Ref<Engine::SceneObject> object = AntiGUIControl::LoadInstanceTemplate(loadTemplateName, layer);
    if (!object) {
        return;
    }
    // The copy arrives with the template's own placement; the position and scale set here override
    // it.
    if (auto rect = Engine::RectTransform::Of(*object)) {
        rect->SetAnchoredPosition({0, 0});
    }
    object->SetLocalScale({1, 1, 1});
    if (auto board = object->GetComponent<AntiMessageBoard>()) {
        board->Show(message, messageType);
    }
}

void AntiMessageBoard::Show(const std::string& message, MessageBoardType messageType) {
    if (auto* label = contentText.TryGet()) {
        label->SetText(message);
    }
    if (auto* image = bgImg.TryGet()) {
        image->SetColor(messageType == MessageBoardType::Error ? errorColor : normalColor);
    }
    isShow = true;
    // The fade of zero length makes the board transparent first, so that the next one starts from
    // 0 and not from the template's alpha.
    AntiTweenAlpha::Begin(Owner(), 0, 0);
    if (auto fade = AntiTweenAlpha::Begin(Owner(), fadeSeconds, 1)) {
        fade->SetOnFinished(Engine::Bind(this, &AntiMessageBoard::Shown));
    }
}

void AntiMessageBoard::Shown() {
    // Counted from the end of the fade in, so a board lasts about 0.5 + 2 + 0.5 = 3 seconds in
    // all.
    InvokeLater("Hide", staySeconds, [this] { Hide(); });
}

void AntiMessageBoard::Hide() {
    // Cleared as the fade out begins, so IsShow is already false for the half second in which the
    // board can still be seen.
    isShow = false;
    if (auto fade = AntiTweenAlpha::Begin(Owner(), fadeSeconds, 0)) {
        fade->SetOnFinished(Engine::Bind(this, &AntiMessageBoard::Hidden));
    }
}

void AntiMessageBoard::Hidden() {
    // The board owns its whole object, so destroying that object ends this component as well.
    Engine::Application::Current()->GetWorld().Destroy(OwnerRef());
}

void AntiMessageBoard::Describe(Engine::TypeBuilder<AntiMessageBoard>& type) {
    type.Base<AntiBaseObject>()
        .Field("contentText", &AntiMessageBoard::contentText)
        .Field("bgImg", &AntiMessageBoard::bgImg)
        .Field("normalColor", &AntiMessageBoard::normalColor)
        .Field("errorColor", &AntiMessageBoard::errorColor);
}

} // namespace OrlimGame::AntiAddiction
