#include "services/account/ALMessageBox.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace FennicGameService::UserLogin {
namespace {

struct BoxEvents {
    ALMessageBox::MessageBoxEvent showing, showed, closing, closed;
};

BoxEvents& Events() {
    return OrlimGame::WindowKit::RunState<BoxEvents>();
}

} // namespace

ALMessageBox::MessageBoxEvent& ALMessageBox::On_ShowingHandle() {
    return Events().showing;
}

ALMessageBox::MessageBoxEvent& ALMessageBox::On_ShowedHandle() {
    return Events().showed;
}

ALMessageBox::MessageBoxEvent& ALMessageBox::On_ClosingHandle() {
    return Events().closing;
}

ALMessageBox::MessageBoxEvent& ALMessageBox::On_ClosedHandle() {
    return Events().closed;
}

Engine::Ref<Engine::SceneObject> ALMessageBox::Target() {
    if (!target) {
        target = OwnerRef();
    }
    return target;
}

void ALMessageBox::Raise(MessageBoxEvent& event) {
    event.CallEach([this](const std::exception& error) { Engine::Log::Error("{}: {}", Label(), error.what()); }, *this);
}

void ALMessageBox::ShowMessageBox(const ScreenArgs& args) {
    if (isOpened) {
        return;
    }
    isOpened = true;
    isShowed = false;
    isClosed = false;
    if (auto shown = Target()) {
        shown->SetActive(true);
    }
    OnShowIng(args);
    Raise(On_ShowingHandle());
    isShowed = true;
    OnShowed();
    Raise(On_ShowedHandle());
}

void ALMessageBox::CloseMessageBox() {
    if (!isOpened) {
        return;
    }
    OnClosing();
    Raise(On_ClosingHandle());
    isOpened = false;
    isShowed = false;
    CloseEnd();
}

void ALMessageBox::SetClose() {
    isOpened = false;
    isShowed = false;
    CloseEnd();
}

void ALMessageBox::CloseEnd() {
    isClosed = true;
    if (auto hidden = Target()) {
        hidden->SetActive(false);
    }
    OnClosed();
    Raise(On_ClosedHandle());
}

void ALMessageBox::SetTopDepth() {
    Owner().SetAsLastSibling();
}

void ALMessageBox::SetBottomDepth() {
    Owner().SetSiblingIndex(0);
}

void ALMessageBox::Describe(Engine::TypeBuilder<ALMessageBox>& type) {
    type.Base<ALBaseObject>()
        .Field("target", &ALMessageBox::target)
        .Field("boxName", &ALMessageBox::boxName)
        .Field("boxInfo", &ALMessageBox::boxInfo)
        .Field("messageInfo", &ALMessageBox::messageInfo)
        .Method("OpenMessageBox", &ALMessageBox::OpenMessageBox)
        .Method("CloseMessageBox", &ALMessageBox::CloseMessageBox);
}

} // namespace FennicGameService::UserLogin
