#pragma once

#include "services/account/ALKit.h"

namespace Engine {
class Label;
} // namespace Engine

namespace FennicGameService::UserLogin {

/// A passing message of the account login, opened by name like a window but outside the window stack: no
/// backdrop, no back hook.
class ALMessageBox : public ALBaseObject {
public:
    using MessageBoxHandle = Engine::Delegate<void(ALMessageBox&)>;
    using MessageBoxEvent = Engine::Chain<ALMessageBox&>;

    /// Shown and hidden; the box's own object when left empty.
    Engine::Ref<Engine::SceneObject> target;
    std::string boxName;
    std::string boxInfo;
    Engine::Ref<Engine::Label> messageInfo;

    // The events of every box, for this run.
    static MessageBoxEvent& On_ShowingHandle();
    static MessageBoxEvent& On_ShowedHandle();
    static MessageBoxEvent& On_ClosingHandle();
    static MessageBoxEvent& On_ClosedHandle();

    void ShowMessageBox(const ScreenArgs& args);
    void SetMessageBoxShow(const ScreenArgs& args) { ShowMessageBox(args); }
    void OpenMessageBox() { ShowMessageBox({}); }
    void CloseMessageBox();
    void SetMessageBoxClose() { CloseMessageBox(); }
    /// Ends as a close ends, whether or not the box is open, without the closing hook and event.
    void SetClose();
    void SetTopDepth();
    void SetBottomDepth();

    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }
    virtual Engine::Ref<Engine::SceneObject> TweenTarget() { return Target(); }

    static void Describe(Engine::TypeBuilder<ALMessageBox>& type);

protected:
    virtual void OnShowIng(const ScreenArgs& /*args*/) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}

    Engine::Ref<Engine::SceneObject> Target();

    bool isOpened = false;
    bool isShowed = false;
    bool isClosed = true;

private:
    void CloseEnd();
    void Raise(MessageBoxEvent& event);
};

} // namespace FennicGameService::UserLogin
