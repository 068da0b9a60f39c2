/*
 * Caches one view per screen and drops idle views when the application hub reports low memory.
 * Lookups go by screen pointer, so two equal screens at different addresses get separate views.
 * Each new view gets a destroy callback into the manager, which is the one place where entries
 * leave the cache, whoever destroys the view.
 */
#include "framework/core/screens/BaseViewManager.h"

#include "framework/core/EventName.h"
#include "framework/core/GameCenter.h"
#include "framework/core/TypeName.h"
#include "framework/core/Visitor.h"
#include "framework/core/screens/OrlimScreen.h"
#include "framework/core/screens/View.h"

#include <algorithm>
#include <stdexcept>

namespace OrlimGame {

void BaseViewManager::Init() {
    if (!Visitor::GameCenter()) {
        throw std::logic_error("a view or window manager was made before the application hub");
    }
    Visitor::GameCenter()->AddListener(EventName::LOW_MEMORY,
                                       EventHandle<>::Bind(this, &BaseViewManager::LowMemoryHandle));
}

std::shared_ptr<View> BaseViewManager::GetOrCreateView(const std::shared_ptr<OrlimScreen>& ui) {
    auto found = std::find_if(_cacheViews.begin(), _cacheViews.end(),
                              [&](const CacheEntry& entry) { return entry.screen == ui; });
    std::shared_ptr<View> view;
    if (found != _cacheViews.end() && found->view) {
        view = found->view;
    } else {
        view = Engine::Make<View>();
        view->SetDestroyHandle(Engine::Delegate<void(View&)>::Bind(this, &BaseViewManager::OnViewDestroyed));
        // An entry whose view is empty is filled again rather than doubled, so a screen has at
        // most one entry.
        if (found != _cacheViews.end()) {
            found->view = view;
        } else {
            _cacheViews.push_back({ui, view});
        }
    }
    // Cached views are bound again too, not just new ones.
    view->Bind(ui);
    return view;
}

void BaseViewManager::CleanView(const std::shared_ptr<OrlimScreen>& ui) {
    auto found = std::find_if(_cacheViews.begin(), _cacheViews.end(),
                              [&](const CacheEntry& entry) { return entry.screen == ui; });
    if (found == _cacheViews.end() || !found->view) {
        return;
    }
    // Destroying the view takes its entry out through OnViewDestroyed.
    std::shared_ptr<View> view = found->view;
    // The local pointer keeps the view alive while its callback erases the entry that held it.
    view->Destroy();
}

void BaseViewManager::CleanCache() {
    // Collected first, because CleanView erases from `_cacheViews` and would invalidate a loop
    // running over it.
    std::vector<std::shared_ptr<OrlimScreen>> hidden;
    for (const CacheEntry& entry : _cacheViews) {
        if (entry.view && !entry.view->IsOpen() &&
            !(entry.view->IsWaitingForTemplate() && KeepsWaitingView(*entry.view))) {
            hidden.push_back(entry.screen);
        }
    }
    for (const auto& screen : hidden) {
        CleanView(screen);
    }
}

void BaseViewManager::OnViewDestroyed(View& view) {
    // Matched by address, since the callback gets a plain reference.
    std::erase_if(_cacheViews, [&](const CacheEntry& entry) { return entry.view.get() == &view; });
}

} // namespace OrlimGame
