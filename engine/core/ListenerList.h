// A list of listeners that may be changed by the listeners it is calling.
//
// One rule for changes during a dispatch, whatever the order:
// - a listener added during a dispatch is first called by the next dispatch;
// - a listener removed during a dispatch is not called again, even later in the same dispatch;
//   the others are each called exactly once (removals never shift or repeat anyone);
// - Clear during a dispatch means no one else is called by it;
// - a dispatch may start another (re-entrant); the inner one sees the list as it is then.
// Removed entries are only dropped once no dispatch is running, so a listener's own object
// stays alive until its call returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"

namespace engine {

enum class ListenerOrder {
    OldestFirst,  // in the order they were added
    NewestFirst,  // the last added is called first
};

// What a registration carries besides its listener when the list needs nothing more.
struct NoListenerData {};

// Data, when given, is kept with each registration (a delay, a deadline) and handed to
// ForEach's visitor, so a list of timed callbacks follows the same rule.
template <class Signature, ListenerOrder Order = ListenerOrder::OldestFirst,
          class Data = NoListenerData>
class ListenerList;

template <class... Args, ListenerOrder Order, class Data>
class ListenerList<void(Args...), Order, Data> {
public:
    using Listener = Delegate<void(Args...)>;
    // Identifies one registration; never 0.
    using Id = std::uint64_t;

    ListenerList() = default;
    // A list is owned by one place; copying one would copy registrations by accident.
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Registers listener; the same listener added twice is called twice.
    Id Add(Listener listener, Data data = {}) {
        entries_.push_back(Entry{nextId_, std::move(listener), std::move(data), false});
        ++live_;
        return nextId_++;
    }

    // Removes the registration with this id; false if there is none (already removed, or 0).
    bool Remove(Id id) {
        for (Entry& entry : entries_) {
            if (entry.id == id && !entry.removed) {
                Drop(entry);
                Compact();
                return true;
            }
        }
        return false;
    }

    // Removes the oldest registration equal to listener (same object and method); false if none.
    bool Remove(const Listener& listener) {
        for (Entry& entry : entries_) {
            if (!entry.removed && entry.listener == listener) {
                Drop(entry);
                Compact();
                return true;
            }
        }
        return false;
    }

    // Removes every registration equal to listener; returns how many there were.
    std::size_t RemoveAll(const Listener& listener) {
        std::size_t count = 0;
        for (Entry& entry : entries_) {
            if (!entry.removed && entry.listener == listener) {
                Drop(entry);
                ++count;
            }
        }
        Compact();
        return count;
    }

    bool Contains(const Listener& listener) const {
        for (const Entry& entry : entries_) {
            if (!entry.removed && entry.listener == listener) return true;
        }
        return false;
    }

    std::size_t Count() const { return live_; }
    bool Empty() const { return live_ == 0; }

    void Clear() {
        for (Entry& entry : entries_) {
            if (!entry.removed) Drop(entry);
        }
        Compact();
    }

    // Calls every listener with args, in the list's order. An exception thrown by a listener
    // ends the dispatch and reaches the caller.
    void Dispatch(Args... args) {
        ForEach([&](const Listener& listener) { listener(args...); });
    }

    // Calls visit(listener), or visit(id, listener, data), for every listener in the list's
    // order, under the rule above. Callers that guard each listener (log and go on) wrap the
    // call in visit.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const std::size_t count = entries_.size();
        ++dispatching_;
        // Entries are only appended while a dispatch runs (a deque keeps their addresses), so
        // the first `count` stay where they are, and each is checked just before its call.
        struct Done {
            ListenerList* list;
            ~Done() {
                if (--list->dispatching_ == 0) list->Compact();
            }
        } done{this};
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t i = Order == ListenerOrder::NewestFirst ? count - 1 - step : step;
            Entry& entry = entries_[i];
            if (entry.removed) continue;
            if constexpr (std::is_invocable_v<Visit&, const Listener&>) {
                visit(std::as_const(entry.listener));
            } else {
                visit(entry.id, std::as_const(entry.listener), entry.data);
            }
        }
    }

private:
    struct Entry {
        Id id;
        Listener listener;
        Data data;
        bool removed;
    };

    void Drop(Entry& entry) {
        entry.removed = true;
        --live_;
    }

    void Compact() {
        // Nothing removed, nothing to sweep: most dispatches end here.
        if (dispatching_ > 0 || live_ == entries_.size()) return;
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    }

    std::deque<Entry> entries_;
    std::size_t live_ = 0;
    Id nextId_ = 1;
    int dispatching_ = 0;
};

}  // namespace engine
