// The global synchronous event bus: listeners per event, dispatched newest first, each guarded.
#pragma once

#include <map>

#include "Framework/Events/Events.h"
#include "Framework/Events/EvtArg.h"
#include "engine/core/Delegate.h"
#include "engine/core/ListenerList.h"

class EvtDispatcher {
public:
    // Bind listeners with engine::Bind(this, &Class::Method) so that removal finds them again.
    using Listener = engine::Delegate<void(const EvtArgs&)>;

    // Appends cb to the event's list; the same listener added twice is called twice.
    static void AddListener(Events evt, Listener cb);
    // Calls the event's listeners from the last registered to the first with the same args.
    // A listener's exception is logged and the dispatch goes on; a listener added during the
    // dispatch is first called by the next one.
    static void Trigger(Events evt, const EvtArgs& args);
    // Dispatches with the one shared empty argument list.
    static void Trigger(Events evt);
    // Removes every registration equal to cb; the event keeps its (possibly empty) list.
    static void RemoveListener(Events evt, const Listener& cb);
    // Drops the event's list altogether.
    static void RemoveListener(Events evt);
    static void RemoveAllListener();
    // True while the event has a list, even an empty one.
    static bool HasEvent(Events evt);

    // The argument list passed by events that carry nothing.
    static const EvtArgs& NoArgs();

private:
    struct EventList {
        engine::ListenerList<void(const EvtArgs&), engine::ListenerOrder::NewestFirst> listeners;
        // False once the list was dropped; the entry itself stays, as a dispatch may be walking it.
        bool present = false;
    };
    static std::map<Events, EventList>& Table();
};
