// A carry worker.
#include "game/floor/CarryWorker.h"

// Runs one good at a time through two timed routines. Add starts IAdd, which parents the good to
// the hand and ends in AddLogic; Remove starts IRemove, which polls CanRemove, calls
// OnRemoveCleared, waits, then passes the good to the callback and ends in RemoveLogic. Without a
// parent both stops keep their null default.
void CarryWorker::Awake() {
    BasePerson::Awake();
    if (engine::SceneObject* parent = sceneObject().parent()) {
        StartPoint = parent->Find("StartPoint");
        EndPoint = parent->Find("EndPoint");
    }
    m_GoodPos = sceneObject().Find("m_GoodPos");
}

glm::vec3 CarryWorker::StopPosition(const engine::SceneObject* stop) const {
    return stop ? stop->transform().position() : transform().position();
}

void CarryWorker::Wait() {
    StartRoutine(IWait());
}

engine::Routine CarryWorker::IWait() {
    co_await engine::NextFrame{};
}

void CarryWorker::Add(engine::Transform* good) {
    // Set before the delay, so GoodInHand reports the good while m_Goods is still null.
    pickingUp_ = good;
    StartEnumerator(IAdd(good));
}

engine::Routine CarryWorker::IAdd(engine::Transform* good) {
    co_await engine::WaitForSeconds{DefaultTime};
    pickingUp_ = nullptr;
    m_Goods = good;
    if (good) {
        good->sceneObject().SetParent(m_GoodPos ? m_GoodPos : &sceneObject(), false);
        good->localPosition = glm::vec3(0.0f);
    }
    AddLogic();
}

void CarryWorker::Remove(std::function<void(engine::Transform*)> callback) {
    StartEnumerator(IRemove(std::move(callback)));
}

engine::Routine CarryWorker::IRemove(std::function<void(engine::Transform*)> callback) {
    while (!CanRemove()) co_await engine::NextFrame{};
    // No suspension lies between the passed check and this call, so the booking rests on what
    // CanRemove just saw.
    OnRemoveCleared();
    co_await engine::WaitForSeconds{DefaultTime};
    engine::Transform* good = m_Goods;
    m_Goods = nullptr;
    if (good) good->sceneObject().SetParent(nullptr, true);
    if (callback) callback(good);
    RemoveLogic();
}
