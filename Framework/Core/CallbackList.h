// A list of parameterless callbacks that may change while it runs, walked newest first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Kestrel {

class CallbackList {
public:
    // Appends; the same callback added twice runs twice.
    void Add(engine::Action cb) {
        items_.push_back(std::make_shared<engine::Action>(std::move(cb)));
    }
    // Removes the first callback equal to cb (same object and method, or same function); true if
    // one was found.
    bool Remove(const engine::Action& cb) {
        auto found = std::find_if(items_.begin(), items_.end(),
                                  [&](const auto& item) { return *item == cb; });
        if (found == items_.end()) return false;
        items_.erase(found);
        return true;
    }
    bool Contains(const engine::Action& cb) const {
        return std::any_of(items_.begin(), items_.end(),
                           [&](const auto& item) { return *item == cb; });
    }
    std::size_t Count() const { return items_.size(); }
    void Clear() { items_.clear(); }

    // Calls the callbacks from the last index to the first, skipping an index that is no longer
    // below the current length: a callback may remove itself or later entries, and callbacks
    // added during the run wait for the next one. Exceptions are not caught and end the run.
    void Run() const {
        for (auto i = static_cast<std::ptrdiff_t>(items_.size()) - 1; i >= 0; --i) {
            if (i >= static_cast<std::ptrdiff_t>(items_.size())) continue;
            // Held for the call so that a callback removing itself is not destroyed mid-call.
            std::shared_ptr<engine::Action> item = items_[static_cast<std::size_t>(i)];
            if (*item) (*item)();
        }
    }

private:
    std::vector<std::shared_ptr<engine::Action>> items_;
};

}  // namespace Kestrel
