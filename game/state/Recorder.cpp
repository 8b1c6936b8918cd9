/*
 * Samples a set of scene objects once per frame and later plays the samples back. Static state
 * holds the one current recording. Record fills allRecords with a Recorder per root, each holding
 * a RecordStateList per object, and hooks Tick to the driver. Tick then samples or advances every
 * list, depending on isRecording. ReplayRecord needs the lists of an earlier Record, and its end
 * is found by counting down twice: lists within a recorder, then recorders. ClearAllRecords undoes
 * all of it, including the hook.
 */
#include "game/state/Recorder.h"

#include <algorithm>

#include "Framework/Core/SupportBehavior.h"
#include "Framework/Events/EvtDispatcher.h"
#include "engine/core/Time.h"

bool Recorder::isRecording = false;
float Recorder::startTime = 0;
std::vector<std::unique_ptr<Recorder>> Recorder::allRecords;
std::map<float, std::string> Recorder::allEvents;
std::vector<float> Recorder::playedEvents;
std::string Recorder::lastEventStr;

namespace {
// One static action is shared, so Contains, Add and Remove are all given the same object to
// compare with.
const engine::Action& TickAction() {
    static const engine::Action action(&Recorder::Tick);
    return action;
}

void EnsureTicking() {
    auto* driver = SupportBehavior::inst();
    if (driver && !driver->m_onUpdate.Contains(TickAction())) driver->m_onUpdate.Add(TickAction());
}

void StopTicking() {
    if (SupportBehavior::Exists()) SupportBehavior::inst()->m_onUpdate.Remove(TickAction());
}
}  // namespace

// ClearAllRecords also unhooks Tick, so EnsureTicking has to come after it.
void Recorder::Record(const std::vector<engine::SceneObject*>& objects) {
    ClearAllRecords();
    isRecording = true;
    startTime = static_cast<float>(engine::Time::time());
    for (auto* object : objects) {
        allRecords.push_back(std::make_unique<Recorder>(object));
        allRecords.back()->StartRecord();
    }
    EnsureTicking();
}

// The lists stay in allRecords for ReplayRecord; ClearAllRecords is what drops them.
void Recorder::StopRecord() {
    isRecording = false;
    startTime = 0;
    for (auto& recorder : allRecords) recorder->Stop();
}

void Recorder::AddEvent(const std::string& text) {
    // Two calls before the next Tick leave the later text only.
    lastEventStr = text;
}

void Recorder::SetSpd(float spd) {
    for (auto& recorder : allRecords) recorder->SetSpeed(spd);
}

void Recorder::ReplayRecord(float spd, std::function<void()> cb) {
    isRecording = false;
    startTime = 0;
    lastEventStr.clear();
    playedEvents.clear();
    // Counted before the first Play, because a recorder without lists finishes inside Play. With
    // three recorders the count goes 3, 2, 1, 0 and the third to finish calls cb. Both values are
    // shared pointers since the callbacks outlive this function.
    auto remaining = std::make_shared<std::size_t>(allRecords.size());
    auto done = std::make_shared<std::function<void()>>(std::move(cb));
    if (*remaining == 0) {
        if (*done) (*done)();
        return;
    }
    EnsureTicking();
    for (auto& recorder : allRecords) {
        recorder->Play(spd, [remaining, done] {
            if (--*remaining == 0 && *done) (*done)();
        });
    }
}

void Recorder::ClearAllRecords() {
    isRecording = false;
    // Disposing comes before the vector is emptied, so components that a replay disabled are
    // enabled again.
    for (auto& recorder : allRecords) recorder->Dispose();
    allEvents.clear();
    allRecords.clear();
    playedEvents.clear();
    lastEventStr.clear();
    StopTicking();
}

void Recorder::PlayEvent(const RecordFrame& frame) {
    // Times are compared for exact equality: if three frames with sec 1.5 arrive in one replay,
    // the first raises the event and the other two return here.
    if (std::find(playedEvents.begin(), playedEvents.end(), frame.sec) != playedEvents.end())
        return;
    playedEvents.push_back(frame.sec);
    EvtDispatcher::Trigger(Events::RecordEvent, {EvtArg(&frame.evtData)});
}

void Recorder::Tick() {
    if (isRecording) {
        for (auto& recorder : allRecords) {
            for (auto& [object, list] : recorder->records) list->Record(lastEventStr);
        }
        // Cleared only after the loop above, so every list gets the same text for this sample. A
        // text taken at time 12.5 of a recording started at 10 is stored under 2.5.
        if (!lastEventStr.empty()) {
            allEvents[static_cast<float>(engine::Time::time()) - startTime] = lastEventStr;
            lastEventStr.clear();
        }
        return;
    }
    // Lists may finish (and callbacks clear everything) while this runs: walk by index.
    for (std::size_t r = 0; r < allRecords.size(); ++r) {
        for (std::size_t i = 0; r < allRecords.size() && i < allRecords[r]->records.size(); ++i) {
            allRecords[r]->records[i].second->PlayPreframe();
        }
    }
}

Recorder::Recorder(engine::SceneObject* object) : root(object) {
    Clear();
}

void Recorder::Clear() {
    records.clear();
    if (!root) return;
    for (auto* object : root->Descendants(true)) {
        records.emplace_back(object, std::make_unique<RecordStateList>(object));
    }
}

void Recorder::StartRecord() {
    Clear();
    for (auto& [object, list] : records) list->Start();
}

void Recorder::SetSpeed(float spd) {
    for (auto& [object, list] : records) list->SetSpeed(spd);
}

void Recorder::Stop() {
    for (auto& [object, list] : records) list->Stop();
}

void Recorder::Dispose() {
    for (auto& [object, list] : records) list->Dispose();
    records.clear();
    // A replay cut short never reaches its end callback: wake what it put to rest here.
    WakeComponents();
    root = nullptr;
}

void Recorder::WakeComponents() {
    for (auto& component : disabled_) {
        // The reference is empty if the component was destroyed during the replay.
        if (component) component->SetEnabled(true);
    }
    disabled_.clear();
}

void Recorder::Play(float spd, std::function<void()> cb) {
    // Must precede the count below, or the replay would wait for lists whose object is gone.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const auto& entry) { return !entry.first; }),
                  records.end());
    // A replay restarted midway keeps the behaviours the earlier one put to rest, so they wake
    // when this one ends.
    if (root) {
        for (const auto& component : root->components()) {
            // Components that were already off are not noted, so they stay off after the replay.
            if (component->enabled()) {
                component->SetEnabled(false);
                disabled_.emplace_back(component.get());
            }
        }
    }
    auto remaining = std::make_shared<std::size_t>(records.size());
    // cb goes last: it may call ClearAllRecords, which destroys this recorder, and nothing here
    // touches a member after it.
    auto finish = [this, cb = std::move(cb)] {
        WakeComponents();
        for (auto& [object, list] : records) list->Reset();
        if (cb) cb();
    };
    // Without lists there is nothing to count down, so cb runs before Play returns.
    if (*remaining == 0) {
        finish();
        return;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(finish));
    for (auto& [object, list] : records) {
        list->Play(
            [remaining, shared] {
                if (--*remaining == 0) (*shared)();
            },
            spd);
    }
}
