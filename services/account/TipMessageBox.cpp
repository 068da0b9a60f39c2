#include "services/account/TipMessageBox.h"

#include "engine/core/Application.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "services/account/ALGUIControl.h"
#include "services/online/modules/ServiceReplies.h"

void TipMessageBox::Open(bool closeCurrent, const OrlimGame::WindowKit::ScreenArgs& args) {
    FennicGameService::UserLogin::ALGUIControl::OpenMessageBox(BoxName, closeCurrent, args);
}

double TipMessageBox::Now() {
    return Engine::Application::Current()->GetTime().UnscaledNow();
}

void TipMessageBox::OnShowIng(const OrlimGame::WindowKit::ScreenArgs& args) {
    if (args.empty()) {
        return;
    }
    if (const auto* reply = std::any_cast<FennicGameService::LoginSuccessResponse>(&args[0])) {
        nickName = reply->data && reply->data->data ? reply->data->data->nickName : std::string();
    }
}

void TipMessageBox::OnShowed() {
    endShowtTime = Now() + showTime;
    Owner().SetLocalPosition(startPos);
    state = TipMessageBoxState::INIT_EFFECT;
    if (!nickName.empty() && messageInfo) {
        messageInfo->SetText(nickName + ",欢迎进入游戏");
    }
}

void TipMessageBox::Update() {
    switch (state) {
    case TipMessageBoxState::INIT_EFFECT:
        MoveTowards(targetPos);
        if (Now() > endShowtTime) {
            state = TipMessageBoxState::QUIT_EFFECT;
            endCloseTime = Now() + closeTime;
        }
        break;
    case TipMessageBoxState::QUIT_EFFECT:
        MoveTowards(startPos);
        if (Now() > endCloseTime) {
            state = TipMessageBoxState::CLOSE;
            CloseMessageBox();
        }
        break;
    case TipMessageBoxState::CLOSE: break;
    }
}

void TipMessageBox::MoveTowards(const glm::vec3& to) {
    const glm::vec3 from = Owner().LocalPosition();
    const glm::vec3 way = to - from;
    const float length = glm::length(way);
    Owner().SetLocalPosition(length <= speed || length == 0 ? to : from + way / length * speed);
}

void TipMessageBox::SetStartPos() {
    startPos = Owner().LocalPosition();
}

void TipMessageBox::SetTargetPos() {
    targetPos = Owner().LocalPosition();
}

void TipMessageBox::ReStartPos() {
    Owner().SetLocalPosition(startPos);
}

void TipMessageBox::ReTargetPos() {
    Owner().SetLocalPosition(targetPos);
}

void TipMessageBox::Describe(Engine::TypeBuilder<TipMessageBox>& type) {
    type.Base<FennicGameService::UserLogin::ALMessageBox>()
        .Field("showTime", &TipMessageBox::showTime)
        .Field("closeTime", &TipMessageBox::closeTime)
        .Field("speed", &TipMessageBox::speed)
        .Field("startPos", &TipMessageBox::startPos)
        .Field("targetPos", &TipMessageBox::targetPos)
        .Method("SetStartPos", &TipMessageBox::SetStartPos)
        .Method("SetTargetPos", &TipMessageBox::SetTargetPos)
        .Method("ReStartPos", &TipMessageBox::ReStartPos)
        .Method("ReTargetPos", &TipMessageBox::ReTargetPos);
}
