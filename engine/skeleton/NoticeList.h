#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// The handlers of one kind of notice, called in the order they were added over a snapshot, each guarded: one that
/// raises is logged and the others still run.
template <typename... Args>
class NoticeList {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>();
        if (list) {
            for (const Handler& existing : *list) {
                if (existing.IsAlive()) {
                    next->push_back(existing);
                }
            }
        }
        next->push_back(std::move(handler));
        list = std::move(next);
    }
    /// Takes out the last added handler equal to `handler`.
    void Remove(const Handler& handler) {
        if (!list) {
            return;
        }
        for (size_t i = list->size(); i-- > 0;) {
            if ((*list)[i] == handler) {
                auto next = std::make_shared<std::vector<Handler>>(*list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                list = std::move(next);
                return;
            }
        }
    }
    void Clear() { list.reset(); }
    bool Empty() const { return !list || list->empty(); }
    size_t Count() const { return list ? list->size() : 0; }

    NoticeList& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    NoticeList& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

    /// Calls every handler; `label` and `what` name the owner and the notice in the log line of a failure.
    void Call(std::string_view label, std::string_view what, Args... args) const {
        auto snapshot = list;
        if (!snapshot) {
            return;
        }
        for (const Handler& handler : *snapshot) {
            try {
                handler(args...);
            } catch (const std::exception& error) {
                Log::Error("{}: a {} handler failed: {}", label, what, error.what());
            } catch (...) {
                Log::Error("{}: a {} handler failed with an unknown error", label, what);
            }
        }
    }

private:
    std::shared_ptr<const std::vector<Handler>> list;
};

} // namespace Engine
