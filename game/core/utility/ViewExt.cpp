/*
 * Loads textures from the pack as sprites for the views and opens the confirm window. The two ways
 * of loading an icon report failure differently: the callback version hands over a null sprite,
 * while the awaitable one throws. Both go through the framework's loader service, and the view or
 * window manager they are called with is not what does the loading.
 */
#include "game/core/utility/ViewExt.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/core/EventName.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/WindowManager.h"
#include "framework/core/screens/motions/BaseUIMotion.h"
#include "game/core/utility/ResourceLoader.h"
#include "game/interface/windows/ConfirmWindow.h"

#include <stdexcept>

namespace Quarrow {

void ViewExt::LoadIcon(OrlimGame::ViewManager&, const std::string& iconPath, IconHandle handle) {
    const auto& engineLoader = OrlimGame::Visitor::Loader();
    // Without a loader service the handle is never called, unlike a missing texture, which calls
    // it with null.
    if (!engineLoader) {
        return;
    }
    auto loader = LoaderEngineExt::LoadResource(*engineLoader, iconPath, typeid(Engine::Texture));
    // Its running load keeps the loader; the listener must not, or the two would keep each other for good.
    std::weak_ptr<ResourceLoader> weak = loader;
    loader->AddListener(OrlimGame::EventName::COMPLETE, OrlimGame::EventHandle<>([weak, handle] {
                            auto done = weak.lock();
                            // An asset of another kind fails the cast and is reported just like a
                            // missing one.
                            auto texture = done ? std::dynamic_pointer_cast<Engine::Texture>(done->Asset()) : nullptr;
                            if (handle) {
                                handle(texture ? Engine::Sprite::Whole(texture) : nullptr);
                            }
                        }));
}

void ViewExt::LoadPropIcon(OrlimGame::ViewManager& views, const std::string& iconName, IconHandle handle) {
    // A name such as "key" is loaded from "Icon/Prop/key"; the name is not checked, so an empty
    // one asks for the bare folder path.
    LoadIcon(views, "Icon/Prop/" + iconName, std::move(handle));
}

Engine::Task<std::shared_ptr<Engine::Sprite>> ViewExt::LoadIconAsync(OrlimGame::ViewManager&, std::string iconPath) {
    Engine::Log::Info("加载图标 {}", iconPath);
    const auto& engineLoader = OrlimGame::Visitor::Loader();
    if (!engineLoader) {
        throw std::runtime_error("no loader service to load the icon " + iconPath);
    }
    auto texture = co_await LoaderEngineExt::LoadResourceAsync<Engine::Texture>(*engineLoader, iconPath);
    // Null covers both a missing asset and one that is not a texture, so callers awaiting this
    // need to catch the exception.
    if (!texture) {
        throw std::runtime_error("no icon at " + iconPath);
    }
    co_return Engine::Sprite::Whole(texture);
}

void ViewExt::ShowConfirm(OrlimGame::WindowManager& windows, const std::string& contentKey,
                          std::function<void()> onConfirm, std::shared_ptr<OrlimGame::BaseUIMotion> motion,
                          int showType) {
    auto param = std::make_shared<ConfirmWindowParam>();
    param->contentKey = contentKey;
    param->onConfirmAction = std::move(onConfirm);
    param->showType = showType;
    // The window is reached through its shared instance, so everything particular to this question
    // travels in the param object made for this call.
    windows.Open(ConfirmWindow::Instance(), std::move(motion), std::move(param));
}

} // namespace Quarrow
