// A list of callbacks a widget raises (a click, a new value). Removal compares delegates, so a
// listener bound with Bind(obj, &Class::Method) removes by the same binding; a callback added or
// removed while the event runs takes effect from the next Invoke.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveListener(const Listener& listener) { std::erase(listeners_, listener); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (l) l(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
