#pragma once

#include "services/account/ALKit.h"

namespace FennicGameService::UserLogin {

class ALMessageBox;

/// Where a message box's template is found: "MessageBox/" and `resourceName`, or the box's name.
struct MessageBoxCacheCfg {
    std::string screenName;
    std::string resourceName;
};

/// The account login's window controller, which also opens message boxes by name. Boxes stand apart from the
/// windows: they are not in the open window list and have no backdrop.
class ALGUIControl : public OrlimGame::WindowKit::GUIControl<ALKitFamily> {
public:
    /// Once, as the kit's controller starts; it also follows the boxes that show and close.
    static void Internal_Init(const Engine::Ref<Engine::SceneObject>& windowLayerParent);

    static Engine::Ref<ALMessageBox> GetMessageBox(const std::string& name);
    static std::optional<MessageBoxCacheCfg> GetMessageBoxCfg(const std::string& name);
    static void OpenMessageBox(const std::string& name) { OpenMessageBox(name, false, {}); }
    static void OpenMessageBox(const std::string& name, bool closeCurrent, const ScreenArgs& args);
    static void CloseMessageBox(const std::string& name) { ChangeMessageBox(name, false, {}); }
    /// The box shown last that is still shown.
    static void CloseCurrentMessageBox();
    static void ChangeMessageBox(const std::string& name, bool show, const ScreenArgs& args);
    static bool IsMessageBoxShow(const std::string& name);
    static std::string CurrentMessageBox();
    static void CleanMessageBox(const std::string& name);
    /// Destroys the cached boxes that are closed.
    static void CleanMessageBoxCache();

private:
    struct BoxState {
        std::string currentMessageBox;
        std::vector<std::string> showMessageBoxList;
        std::map<std::string, Engine::Ref<ALMessageBox>, std::less<>> cacheMessageBoxs;
        std::map<std::string, MessageBoxCacheCfg, std::less<>> cacheMessageBoxCfgs;
    };
    static BoxState& Boxes() { return OrlimGame::WindowKit::RunState<BoxState>(); }
    static void OnBoxShowing(ALMessageBox& box);
    static void OnBoxClosing(ALMessageBox& box);
};

} // namespace FennicGameService::UserLogin
