#include "game/autoplay/AutoplayPolicy.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "game/economy/WorldModel.h"
#include "game/tasks/TaskModel.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// Minutes of the gain it takes to earn the price back; never for no gain.
double Payback(double price, double gainPerMinute) {
    return gainPerMinute > 0 ? price / gainPerMinute : kNever;
}

// One level purchase the policy may make, with its answer and what it would earn.
struct LevelOffer {
    std::string kind;
    std::string target;
    double payback = kNever;
    std::function<Purchase(PurchaseStep)> purchase;
};

double WorkerMinSalaryAfterLevel(WorkerModel& group) {
    if (group.IsSalaryMax()) return group.MinSalary();
    group.workerInfo.LV += 1;
    const double after = group.MinSalary();
    group.workerInfo.LV -= 1;
    return after;
}

std::vector<LevelOffer> Offers(WorldModel& world) {
    std::vector<LevelOffer> offers;
    for (const auto& areaPtr : world.Areas) {
        BaseAreaModel& area = *areaPtr;
        if (!area.IsUnlock()) continue;
        const double now = area.MinSalary();
        const std::string name = area.Name();
        if (!area.IsSalaryMax()) {
            const double gain = AutoplayPolicy::MinSalaryAfter(area, 1, 0) - now;
            offers.push_back({"salary_level", name, Payback(area.UpSalaryCoat(), gain),
                              [&area](PurchaseStep s) { return area.PurchaseSalaryLV(s); }});
        }
        if (!area.IsTimeMax()) {
            const double gain = AutoplayPolicy::MinSalaryAfter(area, 0, 1) - now;
            offers.push_back({"time_level", name, Payback(area.UpTimeCoat(), gain),
                              [&area](PurchaseStep s) { return area.PurchaseTimeLV(s); }});
        }
    }
    for (WorkerModel* group : {world.SpiralWorker.get(), world.RepairWorker.get()}) {
        if (!group) continue;
        const std::string name = "worker" + std::to_string(group->ID());
        if (!group->IsSalaryMax()) {
            const double gain = (WorkerMinSalaryAfterLevel(*group) - group->MinSalary()) *
                                std::max(group->Num(), 1);
            offers.push_back({"worker_level", name, Payback(group->UpSalaryCoat(), gain),
                              [group](PurchaseStep s) { return group->PurchaseSalaryLV(s); }});
        }
        if (!group->IsNumMax()) {
            offers.push_back({"worker_hire", name, Payback(group->UpNumCoat(), group->MinSalary()),
                              [group](PurchaseStep s) { return group->PurchaseNumberLV(s); }});
        }
    }
    return offers;
}

// The locked machine that may be unlocked next (its group's earlier machine is unlocked) with
// the smallest unlock balance, or null.
BaseAreaModel* NextUnlock(WorldModel& world) {
    BaseAreaModel* next = nullptr;
    for (const auto& area : world.Areas) {
        if (area->IsUnlock() || !world.GetGroupAreaState(area->ID)) continue;
        if (!next || area->Data.unlockcost() < next->Data.unlockcost()) next = area.get();
    }
    return next;
}

}  // namespace

double AutoplayPolicy::MinSalaryAfter(BaseAreaModel& area, int salaryLevels, int timeLevels) {
    area.Info.SalaryLV += salaryLevels;
    area.Info.TimeLV += timeLevels;
    area.GetSalaryIndex();
    const double after = area.MinSalary();
    area.Info.SalaryLV -= salaryLevels;
    area.Info.TimeLV -= timeLevels;
    area.GetSalaryIndex();
    return after;
}

std::vector<AutoplayAction> AutoplayPolicy::Step(WorldModel& world, TaskModel* tasks) {
    std::vector<AutoplayAction> done;
    if (tasks) ClaimTasks(*tasks, done);
    WorkOrders(world, done);
    Unlock(world, done);
    BuyLevels(world, done);
    return done;
}

void AutoplayPolicy::ClaimTasks(TaskModel& tasks, std::vector<AutoplayAction>& done) {
    // A claim replaces the task in the list, so look again from the start after each.
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (const auto& task : tasks.tasks) {
            if (!task->IsFinish()) continue;
            const int id = task->Data.id();
            const double reward = task->RewardCoins();
            tasks.GetReward(0, 0, 0, *task);
            done.push_back({"task_claim", "task" + std::to_string(id), 0, reward});
            claimed = true;
            break;
        }
    }
}

void AutoplayPolicy::WorkOrders(WorldModel& world, std::vector<AutoplayAction>& done) {
    OrderModel* orders = world.orderModel.get();
    if (!orders) return;
    if (orders->IsWorking()) {
        OrderItem& running = *orders->GetOrderItem();
        if (running.OrderState != OrderState::Completion) return;
        const double reward = static_cast<double>(running.RewardCoinNum);
        // The order panel pays the reward through its coin animation, then claims.
        if (!orders->PurchaseClaim(PurchaseStep::Ask).allowed) return;
        world.SetCoin(reward);
        orders->PurchaseClaim(PurchaseStep::Buy);
        done.push_back({"order_claim", "order", 0, reward});
        return;
    }
    if (orders->IsSleep() || world.AllWarehouseResourcesNum() == 0) return;
    const std::vector<OrderItem>& cards = orders->GetOrderItems();
    const OrderItem* best = nullptr;
    for (const OrderItem& card : cards) {
        if (!best || card.RewardCoinNum > best->RewardCoinNum) best = &card;
    }
    if (!best) return;
    OrderItem chosen = *best;
    orders->SetOrder(chosen);
    done.push_back({"order_accept", std::string(ResourcesTypeName(chosen.ResourcesType)), 0, 0});
}

void AutoplayPolicy::Unlock(WorldModel& world, std::vector<AutoplayAction>& done) {
    for (BaseAreaModel* next = NextUnlock(world);
         next && next->PurchaseUnlock(PurchaseStep::Buy).done; next = NextUnlock(world)) {
        done.push_back({"unlock", next->Name(), static_cast<double>(next->Data.unlockcost()), 0});
    }
    for (const auto& plot : world.productionAreasModels) {
        if (plot->PurchaseUnlock(PurchaseStep::Buy).done) {
            done.push_back({"plot_unlock", plot->Name(), plot->UnlockPrice, 0});
        }
    }
}

double AutoplayPolicy::HeldForUnlock(WorldModel& world, double bestLevelPayback) const {
    // Unlocks take no coins, so holding their price only delays the levels meanwhile: a player
    // saves for the nearest one once its price is a few minutes of income away, or at any
    // distance when the machine would pay its price back sooner than the best level does.
    double income = 0;
    for (const auto& area : world.Areas) {
        if (area->IsUnlock()) income += area->MinSalary();
    }
    double held = 0;
    const auto consider = [&](double price, bool paysBackSooner) {
        if (paysBackSooner || price - world.Coin() <= kSaveMinutes * income) {
            held = held == 0 ? price : std::min(held, price);
        }
    };
    if (BaseAreaModel* next = NextUnlock(world)) {
        const double price = static_cast<double>(next->Data.unlockcost());
        consider(price, Payback(price, next->MinSalary()) <= bestLevelPayback);
    }
    for (const auto& plot : world.productionAreasModels) {
        if (!plot->IsUnlock()) consider(plot->UnlockPrice, false);
    }
    return held;
}

void AutoplayPolicy::BuyLevels(WorldModel& world, std::vector<AutoplayAction>& done) {
    for (int bought = 0; bought < kMaxPurchasesPerStep; ++bought) {
        std::vector<LevelOffer> offers = Offers(world);
        const LevelOffer* best = nullptr;
        for (const LevelOffer& offer : offers) {
            if (offer.payback == kNever) continue;
            if (!best || offer.payback < best->payback) best = &offer;
        }
        if (!best) return;
        const double held = HeldForUnlock(world, best->payback);
        const Purchase answer = best->purchase(PurchaseStep::Ask);
        // Wait for the best one rather than buying a worse one meanwhile: a level that pays
        // back slower only delays it.
        if (!answer.allowed || world.Coin() - answer.cost < held) return;
        const Purchase made = best->purchase(PurchaseStep::Buy);
        if (!made.done) return;
        done.push_back({best->kind, best->target, made.cost, 0});
    }
}
