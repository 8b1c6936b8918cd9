// The order car's way in, its loading and its way out.
#include "game/floor/OrderCar.h"

#include "Framework/Events/EvtDispatcher.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/floor/FloorGoods.h"
#include "game/floor/Forklift.h"
#include "game/floor/GoodsHop.h"
#include "game/orders/OrderModel.h"
#include "game/util/SceneObjectExtension.h"

void OrderCar::Awake() {
    Capacity::Awake();
    follower = GetComponent<engine::PathFollower>();
    // Drive times are computed as length / kSpeed, so the follower must move at that same speed.
    if (follower) follower->speed = kSpeed;
    if (engine::SceneObject* grid = sceneObject().Find("DebugPoint")) {
        DebugPoint = grid->GetComponent<CreatObj>();
    }
}

void OrderCar::Init(OrderModel& model, engine::SplinePathComponent* enter,
                    engine::SplinePathComponent* leave,
                    std::function<Capacity*(ResourcesType)> warehouses) {
    orderModel = &model;
    shelfModel = model.shelfModel.get();
    enterPath = enter;
    leavePath = leave;
    // The forklift needs its car and picker before the TryToWork below, which does nothing without
    // them.
    if (forklift) forklift->Init(*this, std::move(warehouses));
    auto& item = model.GetOrderItem();
    if (item.has_value() && item->OrderState == OrderState::Accept) {
        // A restored car skips the drive in and stands where the leave path begins.
        if (leavePath) transform().SetPosition(leavePath->FirstPoint());
        transform().SetEulerAngles(glm::vec3(0, 90, 0));
        // Capacity and kind must be set before the saved boxes are added.
        maxResourcesNum = item->OrderNum;
        m_ResourcesType = item->ResourcesType;
        parked_ = true;
        // Read once, before the loop, because each Add writes the car's own count back into this
        // same model through AddMove.
        const int saved = shelfModel ? shelfModel->GetResourcesNum(m_ResourcesType) : 0;
        for (int i = 0; i < saved; ++i) Add(FloorGoods::Load(m_ResourcesType));
        if (forklift) forklift->TryToWork();
    }
    if (!listening_) {
        EvtDispatcher::AddListener(Events::OnOrderStart,
                                   engine::Bind(this, &OrderCar::OnOrderStart));
        EvtDispatcher::AddListener(Events::OnOrderRejection,
                                   engine::Bind(this, &OrderCar::OnOrderRejection));
        listening_ = true;
    }
    ChackCapacity();
}

float OrderCar::GetProgress() const {
    // 3 boxes of 12 give 0.25; without an order the capacity of 0 gives 0 instead of a division by
    // zero.
    return maxResourcesNum > 0 ? float(GetAllResourcesNum()) / float(maxResourcesNum) : 0.0f;
}

void OrderCar::OnOrderStart(const EvtArgs&) {
    if (!orderModel || !orderModel->GetOrderItem().has_value()) return;
    const OrderItem& item = *orderModel->GetOrderItem();
    maxResourcesNum = item.OrderNum;
    m_ResourcesType = item.ResourcesType;
    // The flags follow the new capacity (an idle car at capacity 0 reads full).
    ChackCapacity();
    Enter();
}

// Clears the other countdowns first, so an earlier leave or finish cannot fire during the new
// drive. Without a follower or path the car does not arrive.
void OrderCar::Enter() {
    leaveLeft_ = 0;
    finishLeft_ = 0;
    parked_ = false;
    if (!follower || !enterPath) return;
    follower->SetPath(enterPath, 0);
    // A path of no length still takes one frame, so the arrival follows the start.
    enterLeft_ = std::max(enterPath->length() / kSpeed, 1e-6f);
}

void OrderCar::Arrived() {
    enterLeft_ = 0;
    if (follower) follower->ClearPath();
    // Set before the event, so listeners already see the car as parked.
    parked_ = true;
    EvtDispatcher::Trigger(Events::OnOrderCarEnter);
    if (forklift) forklift->TryToWork();
}

void OrderCar::OnOrderRejection(const EvtArgs&) {
    Leave();
}

void OrderCar::Leave() {
    // A car sent away while still driving in must not stop and call the forklift on arrival.
    enterLeft_ = 0;
    // A rejection during the one-second wait after filling also cancels the finish, so OrderFinish
    // is not called for the rejected order.
    finishLeft_ = 0;
    parked_ = false;
    EvtDispatcher::Trigger(Events::OnOrderCarLeave);
    // The saved load is cleared at once, while the boxes themselves ride along until LeftScene
    // removes them.
    if (shelfModel) shelfModel->Clean();
    if (follower && leavePath) {
        follower->SetPath(leavePath, 0);
        leaveLeft_ = std::max(leavePath->length() / kSpeed, 1e-6f);
    } else {
        LeftScene();
    }
}

void OrderCar::LeftScene() {
    leaveLeft_ = 0;
    if (follower) follower->ClearPath();
    RemoveAll();
}

void OrderCar::Update() {
    const float dt = engine::Time::deltaTime();
    if (follower && follower->path() && follower->speed > 0) {
        const glm::vec3 heading =
            follower->path()->worldPath().DirectionAtDistance(follower->position());
        // A purely vertical heading has no direction on the ground to face, so the car keeps its
        // turn.
        if (heading.x != 0 || heading.z != 0) {
            SceneObjectExtension::LookAtXZ(transform(), transform().position() + heading);
        }
    }
    // A countdown at 0 is idle. One with 0.02 left and a dt of 0.03 falls to -0.01 and fires once,
    // as the handler sets it back to 0.
    if (enterLeft_ > 0 && (enterLeft_ -= dt) <= 0) Arrived();
    if (leaveLeft_ > 0 && (leaveLeft_ -= dt) <= 0) LeftScene();
    // Tested after the leave countdown, so a drive started here begins counting down on the next
    // frame.
    if (finishLeft_ > 0 && (finishLeft_ -= dt) <= 0) {
        finishLeft_ = 0;
        // Leaving comes first, so the shelf model is cleaned and the leave event sent before the
        // order finishes.
        Leave();
        if (orderModel) orderModel->OrderFinish();
    }
}

void OrderCar::CapacityFull() {
    // An empty car at capacity 0 does nothing; a full one leaves once, a second later.
    if (IsNull || finishLeft_ > 0 || leaveLeft_ > 0) return;
    // The one-second delay outlasts the half-second hop of the last box, which lands before the
    // car drives off.
    finishLeft_ = kLeaveDelay;
}

glm::vec3 OrderCar::GetObjPos(int index) const {
    return DebugPoint ? DebugPoint->GetPos(index) : glm::vec3(0.0f);
}

void OrderCar::AddMove(engine::Transform* obj, int index) {
    Capacity::AddMove(obj, index);
    // Whatever is loaded must carry a BaseObj, since the tag is used without a null check.
    const ResourcesType type = obj->sceneObject().GetComponent<BaseObj>()->resourcesType;
    // Writes the car's count for this kind, not an increment, so repeating it does no harm.
    if (shelfModel) shelfModel->SetResourcesNum(type, GetResourcesNum(type));
    GoodsHop::Start(*obj, StartPoint ? *StartPoint : sceneObject(), GetObjPos(index),
                    DebugPoint ? DebugPoint->GetEulerAngles() : 0.0f);
}

void OrderCar::RemoveMove(engine::Transform* obj) {
    const ResourcesType type = obj->sceneObject().GetComponent<BaseObj>()->resourcesType;
    if (shelfModel) shelfModel->SetResourcesNum(type, GetResourcesNum(type));
}

void OrderCar::OnDestroy() {
    // The flag is set only by Init, so a car that was not initialised has no listeners to remove.
    if (!listening_) return;
    EvtDispatcher::RemoveListener(Events::OnOrderStart,
                                  engine::Bind(this, &OrderCar::OnOrderStart));
    EvtDispatcher::RemoveListener(Events::OnOrderRejection,
                                  engine::Bind(this, &OrderCar::OnOrderRejection));
    listening_ = false;
}

void OrderCar::RegisterContentType() {
    engine::ComponentRegistry::Register<OrderCar>(
        "OrderCar", [](OrderCar& car, const nlohmann::json& f, engine::ContentContext& ctx) {
            // Without the field the car keeps the forklift it had. The link has to be in place
            // before Init, which passes the picker on.
            if (auto* forklift = ctx.FieldComponent<Forklift>(f, "forklift", "Forklift")) {
                car.forklift = forklift;
            }
        });
}
