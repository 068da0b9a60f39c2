#pragma once

#include "services/account/ALKit.h"
#include "services/compliance/ui/KitShowable.h"

namespace Engine {
class Label;
} // namespace Engine

namespace FennicGameService::UserLogin {

/// A passing message of the account login, opened by name like a window but outside the window stack: no
/// backdrop, no back hook.
class ALMessageBox : public OrlimGame::WindowKit::Showable<ALMessageBox, ALBaseObject> {
public:
    using MessageBoxHandle = Engine::Delegate<void(ALMessageBox&)>;
    using MessageBoxEvent = Event;

    std::string boxName;
    std::string boxInfo;
    Engine::Ref<Engine::Label> messageInfo;

    void ShowMessageBox(const ScreenArgs& args) { Show(args); }
    void SetMessageBoxShow(const ScreenArgs& args) { ShowMessageBox(args); }
    void OpenMessageBox() { ShowMessageBox({}); }
    void CloseMessageBox() { Close(); }
    void SetMessageBoxClose() { CloseMessageBox(); }
    void SetTopDepth();
    void SetBottomDepth();

    static void Describe(Engine::TypeBuilder<ALMessageBox>& type);
};

} // namespace FennicGameService::UserLogin
