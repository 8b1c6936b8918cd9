// The global synchronous event bus.
#include "Framework/Events/EvtDispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

std::map<Events, EvtDispatcher::EventList>& EvtDispatcher::Table() {
    // Never destroyed: listeners held by other statics (the state root's tasks) still remove
    // themselves while the program exits.
    static auto* evts = new std::map<Events, EventList>();
    return *evts;
}

const EvtArgs& EvtDispatcher::NoArgs() {
    static const EvtArgs empty;
    return empty;
}

void EvtDispatcher::AddListener(Events evt, Listener cb) {
    // Creates the entry on first use. Map nodes do not move, so a listener that registers for
    // another event leaves the entry being dispatched valid.
    EventList& entry = Table()[evt];
    // Also brings back an entry whose list was dropped earlier.
    entry.present = true;
    entry.listeners.Add(std::move(cb));
}

void EvtDispatcher::Trigger(Events evt) {
    Trigger(evt, NoArgs());
}

void EvtDispatcher::Trigger(Events evt, const EvtArgs& args) {
    auto entry = Table().find(evt);
    if (entry == Table().end() || !entry->second.present) return;
    entry->second.listeners.ForEach([&](const Listener& listener) {
        if (!listener) {
            engine::Log::Error("evt is NULL!!");
            // Leaves only this lambda call; the walk goes on with the next listener.
            return;
        }
        try {
            listener(args);
        } catch (const std::exception& error) {
            // Caught per listener, so one failure neither stops the others nor reaches the code
            // that raised the event.
            engine::Log::Error("Event is Trigger:" + EventsName(evt) + ":" + error.what());
        } catch (...) {
            engine::Log::Error("Event is Trigger:" + EventsName(evt) + ":unknown exception");
        }
    });
}

void EvtDispatcher::RemoveListener(Events evt, const Listener& cb) {
    auto entry = Table().find(evt);
    // The present flag is left alone, so HasEvent stays true after the last listener is gone.
    if (entry != Table().end()) entry->second.listeners.RemoveAll(cb);
}

void EvtDispatcher::RemoveListener(Events evt) {
    auto entry = Table().find(evt);
    if (entry == Table().end()) return;
    entry->second.listeners.Clear();
    entry->second.present = false;
}

void EvtDispatcher::RemoveAllListener() {
    for (auto& [evt, entry] : Table()) {
        // Emptied in place rather than erased, because a listener may call this while Trigger
        // still holds an iterator to its entry.
        entry.listeners.Clear();
        entry.present = false;
    }
}

bool EvtDispatcher::HasEvent(Events evt) {
    auto entry = Table().find(evt);
    return entry != Table().end() && entry->second.present;
}
