// The global synchronous event bus.
#include "Framework/Events/EvtDispatcher.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

std::map<Events, std::vector<EvtDispatcher::Slot>>& EvtDispatcher::Table() {
    // Never destroyed: listeners held by other statics (the state root's tasks) still remove
    // themselves while the program exits.
    static auto* evts = new std::map<Events, std::vector<Slot>>();
    return *evts;
}

const EvtArgs& EvtDispatcher::NoArgs() {
    static const EvtArgs empty;
    return empty;
}

void EvtDispatcher::AddListener(Events evt, Listener cb) {
    Table()[evt].push_back(std::make_shared<const Listener>(std::move(cb)));
}

void EvtDispatcher::Trigger(Events evt) {
    Trigger(evt, NoArgs());
}

void EvtDispatcher::Trigger(Events evt, const EvtArgs& args) {
    auto& table = Table();
    auto entry = table.find(evt);
    if (entry == table.end()) return;
    for (auto i = static_cast<std::ptrdiff_t>(entry->second.size()) - 1; i >= 0; --i) {
        // Listeners may add, remove or drop whole lists while we walk, so look the list up again
        // at every step and never read past its current end.
        entry = table.find(evt);
        if (entry == table.end()) return;
        auto& list = entry->second;
        if (i >= static_cast<std::ptrdiff_t>(list.size())) continue;
        Slot slot = list[static_cast<std::size_t>(i)];
        if (!slot || !*slot) {
            engine::Log::Error("evt is NULL!!");
            continue;
        }
        try {
            (*slot)(args);
        } catch (const std::exception& error) {
            engine::Log::Error("Event is Trigger:" + EventsName(evt) + ":" + error.what());
        } catch (...) {
            engine::Log::Error("Event is Trigger:" + EventsName(evt) + ":unknown exception");
        }
    }
}

void EvtDispatcher::RemoveListener(Events evt, const Listener& cb) {
    auto entry = Table().find(evt);
    if (entry == Table().end()) return;
    auto& list = entry->second;
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<std::ptrdiff_t>(list.size())) continue;
        const auto& slot = list[static_cast<std::size_t>(i)];
        if (!slot || !(*slot == cb)) continue;
        auto first =
            std::find_if(list.begin(), list.end(), [&](const Slot& s) { return s && *s == cb; });
        list.erase(first);
    }
}

void EvtDispatcher::RemoveListener(Events evt) {
    Table().erase(evt);
}

void EvtDispatcher::RemoveAllListener() {
    Table().clear();
}

bool EvtDispatcher::HasEvent(Events evt) {
    return Table().contains(evt);
}
