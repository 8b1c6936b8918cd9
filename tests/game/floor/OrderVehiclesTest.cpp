// The order car and the forklift: trips sized by stock, car space and forks, the car leaving a
// second after its last box, an empty car doing nothing, a restart mid-loading and a rejection.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/spline/PathFollower.h"
#include "engine/spline/SplinePathComponent.h"
#include "game/floor/Forklift.h"
#include "game/floor/OrderCar.h"
#include "tests/game/floor/ChainFixture.h"

namespace chain_test {
namespace {

// Stands in for a warehouse. The largest holding the tests give one is 12 boxes, so the cap of 20
// isn't reached while Build fills it.
class Store20 : public Capacity {
public:
    int MaxResourcesNum() const override { return 20; }
};

// The points are local to a new object with no parent and no position set, so they serve as world
// coordinates: the restart test finds the car at (0, 0, 20), the enter path's last point.
engine::SplinePathComponent* Path(const std::string& name, std::vector<glm::vec3> points) {
    auto* p = engine::SceneObject::Create(name)->AddComponent<engine::SplinePathComponent>();
    p->SetLocalPoints(points, engine::PathShape::Linear);
    return p;
}

// One row of the trip table. `trips` is compared in order with what RunTrips returns, so both the
// sizes and their sequence count.
struct TripCase {
    const char* name;
    std::vector<int> holdings;  // colour boxes in warehouses 0, 1, 2
    int ordered;
    std::vector<int> trips;  // boxes carried per forklift trip
};

// gtest finds this by argument-dependent lookup and uses it to show the parameter by name; without
// it a failure would print the struct's raw bytes.
void PrintTo(const TripCase& c, std::ostream* os) {
    *os << c.name;
}

// Sets up three warehouses, a forklift and an order car by hand. Tests call Build, then Order, and
// let the engine tick. The restart test instead puts its order and saved load into the model
// before Build, since the car picks them up in Init.
class OrderVehiclesTest : public ChainFixture {
protected:
    // Reads `holdings[0]` to `holdings[2]` unchecked, so callers pass three counts, zeros
    // included.
    void Build(std::vector<int> holdings, ResourcesType kind = ResourcesType::ColorBox) {
        for (int i = 0; i < 3; ++i) {
            auto* w = Holder<Store20>("Warehouse" + std::to_string(i), {-10.0f + 10 * i, 0, -10});
            for (int n = 0; n < holdings[i]; ++n) w->Add(OBJPool::inst()->GetResources(kind));
            warehouses.push_back(w);
        }
        engine::SceneObject* f = engine::SceneObject::Create("Forklift");
        // The object stays inactive while its children and components are attached, so whatever
        // runs on activation meets a complete forklift. The car below is put together the same
        // way.
        f->SetActive(false);
        f->transform().SetPosition({0, 0, 5});
        engine::SceneObject::Create("StartPoint", f);
        engine::SceneObject::Create("DebugPoint", f)->AddComponent<CreatObj>()->ZNum = 8;
        f->AddComponent<engine::NavMeshAgent>()->speed = 10;
        forklift = f->AddComponent<Forklift>();
        f->SetActive(true);

        engine::SceneObject* c = engine::SceneObject::Create("OrderCar");
        c->SetActive(false);
        c->transform().SetPosition({-25, 0, 20});
        engine::SceneObject::Create("StartPoint", c);
        auto* grid = engine::SceneObject::Create("DebugPoint", c)->AddComponent<CreatObj>();
        // 4 x 5 gives 20 slots in a layer, as many as the largest order in the trip table.
        grid->XNum = 4;
        grid->ZNum = 5;
        c->AddComponent<engine::PathFollower>();
        car = c->AddComponent<OrderCar>();
        // The car is handed its forklift before it is activated and initialised, which is why the
        // forklift is built first.
        car->forklift = forklift;
        c->SetActive(true);
        // The enter path ends at (0, 0, 20), where the leave path begins, so the car drives off
        // from its loading spot without a jump. The callback holds `this`, so the car must not ask
        // for a warehouse once the fixture is gone.
        car->Init(*world().orderModel, Path("OrderCarEnterPath", {{-25, 0, 20}, {0, 0, 20}}),
                  Path("OrderCarLeavePath", {{0, 0, 20}, {25, 0, 20}}),
                  [this](ResourcesType type) { return Fullest(type); });
    }

    // The warehouse with the most boxes of `type`, first on ties; null when it holds none.
    Capacity* Fullest(ResourcesType type) {
        // Starting from warehouse 0 and replacing it only on a strictly larger count keeps the
        // earlier one on ties. With 2, 10 and 10 boxes the answer is warehouse 1.
        Capacity* best = warehouses[0];
        for (Capacity* w : warehouses) {
            if (w->GetResourcesNum(type) > best->GetResourcesNum(type)) best = w;
        }
        return best->GetResourcesNum(type) > 0 ? best : nullptr;
    }

    void Order(int count, ResourcesType kind = ResourcesType::ColorBox) {
        world().orderModel->SetOrder(OrderItem(kind, 0, count, 500, 1, "order"));
    }

    // Runs up to `seconds`, noting the peak load of every forklift trip, until the car has left.
    std::vector<int> RunTrips(float seconds) {
        // Ticks for the whole of `seconds`, whatever the car does. A trip is closed when the load
        // is back at 0 after a peak, so loads of 0, 3, 6, 2, 0 add a single 6. A trip still under
        // way at the end isn't listed.
        std::vector<int> trips;
        int peak = 0;
        for (int i = 0; i < int(seconds * 60); ++i) {
            engine::Engine::Tick(1.0f / 60);
            const int load = forklift->GetAllResourcesNum();
            if (load > peak) peak = load;
            if (load == 0 && peak > 0) {
                trips.push_back(peak);
                peak = 0;
            }
        }
        return trips;
    }

    // Counts only what lies in the warehouses; boxes on the forks or in the car are already gone
    // from this sum.
    int Held(ResourcesType kind = ResourcesType::ColorBox) {
        int n = 0;
        for (Capacity* w : warehouses) n += w->GetResourcesNum(kind);
        return n;
    }

    // Dereferences the order item unchecked, so an order must have been set first.
    OrderState State() { return world().orderModel->GetOrderItem()->OrderState; }
    ShelfModel& Load() { return *world().orderModel->shelfModel; }

    // Index i is "Warehouse" + i, the order that settles ties in Fullest.
    std::vector<Capacity*> warehouses;
    Forklift* forklift = nullptr;
    OrderCar* car = nullptr;
};

class OrderTripsTest : public OrderVehiclesTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(OrderTripsTest, TheForkliftCarriesTheSmallestOfStockCarSpaceAndForksPerTrip) {
    const TripCase& c = GetParam();
    const int before = [&] {
        int n = 0;
        for (int h : c.holdings) n += h;
        return n;
    }();
    Build(c.holdings);
    // Watching starts after Build and before Order, so the list opens with the car's arrival and
    // holds nothing from the setup.
    Watch({Events::OnOrderCarEnter, Events::OnOrderCarLeave, Events::OnOrderFinish});
    Order(c.ordered);
    EXPECT_EQ(car->MaxResourcesNum(), c.ordered);
    EXPECT_EQ(RunTrips(90), c.trips);
    // Each ordered box must have come from a warehouse: 10 - 10 leaves 0 in the first case, 30 -
    // 20 leaves 10 in the second.
    EXPECT_EQ(Held(), before - c.ordered);
    EXPECT_EQ(State(), OrderState::Completion);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"OnOrderCarEnter", "OnOrderCarLeave", "OnOrderFinish"}));
    EXPECT_EQ(Load().GetAllResourcesNum(), 0);  // the saved load went with the car
    EXPECT_EQ(car->GetAllResourcesNum(), 0);    // and its boxes back to the pool at the end
    EXPECT_LT(glm::distance(forklift->transform().position(), forklift->BirthPoint), 1.0f);
}

// First case: stock 6 is the smallest, then 4 are left to fetch. Second case: the forks cap two
// trips at 8, from warehouse 0 and then from warehouse 1, which by then holds more than the 2 left
// in warehouse 0. The last trip is cut to the car's remaining space, 20 - 16 = 4.
INSTANTIATE_TEST_SUITE_P(Orders, OrderTripsTest,
                         ::testing::Values(TripCase{"TenFromSixFourAndNone", {6, 4, 0}, 10, {6, 4}},
                                           TripCase{
                                               "TwentyFromThirty", {10, 10, 10}, 20, {8, 8, 4}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OrderVehiclesTest, TheCarLeavesOneSecondAfterItsLastBoxLandsInItsList) {
    Build({3, 0, 0});
    Watch({Events::OnOrderCarLeave});
    Order(3);
    // At most 3600 ticks, one minute of game time, so a car that doesn't fill fails the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 60 * 60 && !car->IsFull; ++i) engine::Engine::Tick(1.0f / 60);
    ASSERT_TRUE(car->IsFull);
    EXPECT_EQ(Load().GetResourcesNum(ResourcesType::ColorBox), 3);
    // The two runs bracket the one-second delay: nothing at 0.95 s, gone by 1.05 s.
    Run(0.95f);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(State(), OrderState::Accept);
    Run(0.1f);
    EXPECT_EQ(events_, std::vector<std::string>{"OnOrderCarLeave"});
    EXPECT_EQ(State(), OrderState::Completion);
}

TEST_F(OrderVehiclesTest, AnEmptyCarAtCapacityZeroDoesNothing) {
    Build({5, 0, 0});
    Watch({Events::OnOrderCarLeave, Events::OnOrderFinish});
    EXPECT_TRUE(car->IsFull);  // 0 of 0
    // Longer than the one-second delay before a full car leaves, so a departure set off by "0 of
    // 0" would show up here.
    Run(3);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(Held(), 5);
    EXPECT_EQ(forklift->transform().position(), forklift->BirthPoint);
}

TEST_F(OrderVehiclesTest,
       ARestartMidLoadingPutsTheCarAtTheLoadingSpotWithItsLoadAndSendsTheForklift) {
    // The saved order and the 4 boxes already loaded go into the model before Build, because Init
    // is where the car reads them.
    OrderItem item(ResourcesType::ColorBox, 0, 10, 500, 1, "order");
    item.OrderState = OrderState::Accept;
    world().orderModel->Info.orderItem = item;
    world().orderModel->shelfModel->SetResourcesNum(ResourcesType::ColorBox, 4);
    Build({0, 7, 0});
    EXPECT_EQ(car->GetAllResourcesNum(), 4);
    EXPECT_TRUE(car->IsParked());
    EXPECT_LT(glm::distance(car->transform().position(), glm::vec3(0, 0, 20)), 0.01f);
    // The enter path runs along +x, so a car parked at its end faces a yaw of 90 degrees.
    EXPECT_NEAR(car->transform().eulerAngles().y, 90, 0.01f);
    // 10 ordered less 4 loaded leaves space for 6. Stock of 7 and forks for 8 both allow that, so
    // one trip does it and 1 box stays behind.
    EXPECT_EQ(RunTrips(60), std::vector<int>{6});
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(State(), OrderState::Completion);
}

TEST_F(OrderVehiclesTest, ARejectionDropsTheForksLoadSendsTheCarAwayAndClearsItsSavedLoad) {
    Build({12, 0, 0});
    Order(10);
    // The first trip brings 8, the forks' limit, and leaves 2 to fetch. Waiting for all 8 in the
    // car means the next load seen on the forks belongs to the second trip.
    for (int i = 0; i < 60 * 60 && car->GetAllResourcesNum() < 8; ++i)
        engine::Engine::Tick(1.0f / 60);
    for (int i = 0; i < 60 * 60 && forklift->GetAllResourcesNum() == 0; ++i) {
        engine::Engine::Tick(1.0f / 60);
    }
    ASSERT_GT(forklift->GetAllResourcesNum(), 0);
    Watch({Events::OnOrderCarLeave, Events::OnOrderFinish});
    EvtDispatcher::Trigger(Events::OnOrderRejection);
    // Both checks come before any tick, so the forks and the saved load must be emptied within the
    // Trigger call itself.
    EXPECT_EQ(forklift->GetAllResourcesNum(), 0);
    EXPECT_EQ(Load().GetAllResourcesNum(), 0);
    Run(5);
    // The car leaves, but a rejected order doesn't raise OnOrderFinish.
    EXPECT_EQ(events_, std::vector<std::string>{"OnOrderCarLeave"});
    EXPECT_EQ(car->GetAllResourcesNum(), 0);
    EXPECT_LT(glm::distance(forklift->transform().position(), forklift->BirthPoint), 1.0f);
    // 12 less the 8 delivered is 4, and at least one more box was on the forks at the rejection.
    EXPECT_LT(Held(), 4);  // boxes taken out are not restored
}

}  // namespace
}  // namespace chain_test
