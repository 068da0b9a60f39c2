/*
 * Opens, closes and caches the login's message boxes by name. Calls by name end in
 * ChangeMessageBox, which gets the box from GetMessageBox, from the cache or loaded from its
 * template. The lists of shown boxes are not touched there: the boxes' showing and closing events
 * update them through OnBoxShowing and OnBoxClosing, so a box shown directly is followed as well.
 * Internal_Init must run first, since it adds those handlers.
 */
#include "services/account/ALGUIControl.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/account/ALMessageBox.h"

#include <algorithm>

namespace FennicGameService::UserLogin {

void ALGUIControl::Internal_Init(const Engine::Ref<Engine::SceneObject>& windowLayerParent) {
    // Returning here keeps the two handlers below from being added a second time.
    if (Current()._isInit) {
        return;
    }
    GUIControl::Internal_Init(windowLayerParent);
    ALMessageBox::On_ShowingHandle().Add(ALMessageBox::MessageBoxHandle([](ALMessageBox& box) { OnBoxShowing(box); }));
    ALMessageBox::On_ClosingHandle().Add(ALMessageBox::MessageBoxHandle([](ALMessageBox& box) { OnBoxClosing(box); }));
}

std::optional<MessageBoxCacheCfg> ALGUIControl::GetMessageBoxCfg(const std::string& name) {
    auto& cfgs = Boxes().cacheMessageBoxCfgs;
    auto found = cfgs.find(name);
    if (found == cfgs.end()) {
        return std::nullopt;
    }
    return found->second;
}

Engine::Ref<ALMessageBox> ALGUIControl::GetMessageBox(const std::string& name) {
    if (!CheckInit()) {
        return {};
    }
    BoxState& boxes = Boxes();
    if (auto cached = boxes.cacheMessageBoxs.find(name); cached != boxes.cacheMessageBoxs.end()) {
        if (cached->second) {
            return cached->second;
        }
        // The cached reference no longer points to a box, so the entry is dropped and the template
        // loaded afresh.
        boxes.cacheMessageBoxs.erase(cached);
    }
    std::optional<MessageBoxCacheCfg> cfg = GetMessageBoxCfg(name);
    // A box "Tip" without a config loads "MessageBox/Tip"; with a resourceName of "TipSmall" it
    // loads "MessageBox/TipSmall" and is still cached as "Tip".
    const std::string path = "MessageBox/" + (cfg && !cfg->resourceName.empty() ? cfg->resourceName : name);
    Engine::Ref<Engine::SceneObject> object = LoadInstanceTemplate(path, Current()._windowLayerParent);
    if (!object) {
        Engine::Log::Error("未找到预制:{}", path);
        return {};
    }
    ResetRectTransformOffset(*object);
    auto box = object->GetComponent<ALMessageBox>();
    if (!box) {
        Engine::Log::Error("{}预制未添加OrlimWindow脚本!", name);
        // Destroyed, or the unusable instance would stay under the window layer.
        Engine::Application::Current()->GetWorld().Destroy(object);
        return {};
    }
    // The name must be set before the box is shown: OnBoxShowing ignores a box without one.
    box->boxName = name;
    boxes.cacheMessageBoxs[name] = box;
    return box;
}

void ALGUIControl::OpenMessageBox(const std::string& name, bool closeCurrent, const ScreenArgs& args) {
    if (!CheckInit()) {
        return;
    }
    if (closeCurrent) {
        CloseCurrentMessageBox();
    }
    ChangeMessageBox(name, true, args);
}

void ALGUIControl::CloseCurrentMessageBox() {
    // With no box shown the name is empty, and ChangeMessageBox returns without doing anything.
    CloseMessageBox(Boxes().currentMessageBox);
}

void ALGUIControl::ChangeMessageBox(const std::string& name, bool show, const ScreenArgs& args) {
    if (!CheckInit() || name.empty()) {
        return;
    }
    Engine::Ref<ALMessageBox> box = GetMessageBox(name);
    if (!box) {
        return;
    }
    if (show) {
        box->Owner().SetAsLastSibling();
        // A box that is already open just moves to the front; the new `args` do not reach it.
        if (!box->IsOpened()) {
            box->ShowMessageBox(args);
        }
    } else {
        // `name` can be a reference to currentMessageBox, which OnBoxClosing rewrites, so it must
        // not be read after this call.
        box->CloseMessageBox();
    }
}

bool ALGUIControl::IsMessageBoxShow(const std::string& name) {
    const auto& shown = Boxes().showMessageBoxList;
    return std::ranges::find(shown, name) != shown.end();
}

std::string ALGUIControl::CurrentMessageBox() {
    return Boxes().currentMessageBox;
}

void ALGUIControl::CleanMessageBox(const std::string& name) {
    auto& cache = Boxes().cacheMessageBoxs;
    auto found = cache.find(name);
    if (found == cache.end()) {
        return;
    }
    // Copied out first, since erasing the entry ends the reference it held.
    Engine::Ref<ALMessageBox> box = found->second;
    cache.erase(found);
    if (box) {
        Engine::Application::Current()->GetWorld().Destroy(box->OwnerRef());
    }
}

void ALGUIControl::CleanMessageBoxCache() {
    BoxState& boxes = Boxes();
    // Names are gathered first because CleanMessageBox erases from the map this loop walks.
    std::vector<std::string> closed;
    for (const auto& [name, box] : boxes.cacheMessageBoxs) {
        if (!IsMessageBoxShow(name) && box && box->IsClosed()) {
            closed.push_back(name);
        }
    }
    for (const std::string& name : closed) {
        CleanMessageBox(name);
    }
}

void ALGUIControl::OnBoxShowing(ALMessageBox& box) {
    BoxState& boxes = Boxes();
    if (box.boxName.empty()) {
        return;
    }
    // A name is listed once, in the order the boxes were first shown; the last one is the current
    // box.
    if (std::ranges::find(boxes.showMessageBoxList, box.boxName) == boxes.showMessageBoxList.end()) {
        boxes.showMessageBoxList.push_back(box.boxName);
    }
    boxes.currentMessageBox = boxes.showMessageBoxList.back();
}

void ALGUIControl::OnBoxClosing(ALMessageBox& box) {
    BoxState& boxes = Boxes();
    std::erase(boxes.showMessageBoxList, box.boxName);
    // With A and B shown, closing B makes A current, and closing A leaves B current. After the
    // last box the name is empty.
    boxes.currentMessageBox = boxes.showMessageBoxList.empty() ? std::string() : boxes.showMessageBoxList.back();
}

} // namespace FennicGameService::UserLogin
