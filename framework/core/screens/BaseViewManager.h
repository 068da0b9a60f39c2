#pragma once

#include "framework/core/EventDispatcher.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace OrlimGame {

class OrlimScreen;
class View;

/// Keeps one View for each screen shown through it, and throws away the views of hidden screens when memory runs
/// low. The application hub must exist before a manager is made.
class BaseViewManager : public EventDispatcher {
public:
    /// The screen's cached view, or a new one kept from now on; either way bound to the screen.
    std::shared_ptr<View> GetOrCreateView(const std::shared_ptr<OrlimScreen>& ui);
    /// Destroys the screen's view and forgets it; nothing for a screen without one.
    void CleanView(const std::shared_ptr<OrlimScreen>& ui);
    /// Destroys every cached view that is neither showing, shown, closing nor waiting for its template to show.
    void CleanCache();
    void LowMemoryHandle() { CleanCache(); }
    /// How many screens have a view: for tests and diagnostics.
    size_t CachedCount() const { return _cacheViews.size(); }

protected:
    /// The second step of making a manager: listens for "LOW_MEMORY" on the application hub.
    void Init();
    /// Whether a view still waiting for its template is one this manager means to show, and so survives CleanCache.
    virtual bool KeepsWaitingView(const View& /*view*/) const { return true; }

private:
    struct CacheEntry {
        std::shared_ptr<OrlimScreen> screen;
        std::shared_ptr<View> view;
    };

    void OnViewDestroyed(View& view);

    std::vector<CacheEntry> _cacheViews;
};

} // namespace OrlimGame
