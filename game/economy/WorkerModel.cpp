/*
 * Reads a worker group's pay, work time and prices from table rows indexed by the saved level and
 * head count, and buys the next level or worker. The row values pass through LvRow or NumRow,
 * which test the saved index before using it. A purchase reads its price from the current row,
 * spends it through the world, then raises the saved count and sends its event. SetWorld therefore
 * has to run before a purchase below the maximum.
 */
#include "game/economy/WorkerModel.h"

#include <cmath>
#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "game/data/DicStatic.h"
#include "game/economy/StringUtils.h"
#include "game/economy/WorldModel.h"

WorkerModel::WorkerModel(WorkerInfo& info, int id)
    : Id(id),
      workerInfo(info),
      workerLvData(DicStatic::GetWorkerLvData(id - 1)),
      workerNumData(DicStatic::GetWorkerNumData(id - 1)) {}

const WorkerLvData& WorkerModel::LvRow() const {
    const int lv = workerInfo.LV;
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // index. With 10 rows, levels 0 to 9 pass.
    if (lv < 0 || lv >= static_cast<int>(workerLvData.size())) {
        throw std::out_of_range("worker group " + std::to_string(Id) + ": no WorkerLvData row " +
                                std::to_string(lv) + " (the group has " +
                                std::to_string(workerLvData.size()) + ")");
    }
    return workerLvData[static_cast<std::size_t>(lv)];
}

const WorkerNumData& WorkerModel::NumRow() const {
    const int num = workerInfo.Num;
    if (num < 0 || num >= static_cast<int>(workerNumData.size())) {
        throw std::out_of_range("worker group " + std::to_string(Id) + ": no WorkerNumData row " +
                                std::to_string(num) + " (the group has " +
                                std::to_string(workerNumData.size()) + ")");
    }
    return workerNumData[static_cast<std::size_t>(num)];
}

double WorkerModel::Salary() const {
    return LvRow().gainperonce();
}

const std::string& WorkerModel::SalaryStr() const {
    return salaryText_.Of(Salary());
}

float WorkerModel::Time() const {
    return LvRow().worktime();
}

double WorkerModel::MinSalary() const {
    // A salary of 100 with a work time of 8 gives 60 / 8 = 7.5 cycles a minute, so 750 coins.
    return Salary() * static_cast<double>(60.0f / Time());
}

std::string WorkerModel::MinSalaryStr() const {
    return StringUtils::GetNumStr(MinSalary());
}

double WorkerModel::UpSalaryCoat() const {
    return LvRow().unlockprice();
}

double WorkerModel::UpNumCoat() const {
    return NumRow().unlockprice();
}

bool WorkerModel::IsSalaryMax() const {
    // The last row is the maximum: with 10 rows that is level 9. An empty table gives -1, so level
    // 0 already counts as the maximum and no price is read.
    return workerInfo.LV >= static_cast<int>(workerLvData.size()) - 1;
}

bool WorkerModel::IsNumMax() const {
    return workerInfo.Num >= MaxNum();
}

WorldModel& WorkerModel::World() const {
    if (!world_) {
        throw std::logic_error("worker group " + std::to_string(Id) + " belongs to no world");
    }
    return *world_;
}

bool WorkerModel::CanUpSalary() {
    return PurchaseSalaryLV(PurchaseStep::Ask).allowed;
}

bool WorkerModel::CanUpNum() {
    return PurchaseNumberLV(PurchaseStep::Ask).allowed;
}

Purchase WorkerModel::PurchaseSalaryLV(PurchaseStep step) {
    const bool capped = IsSalaryMax();
    Purchase answer;
    answer.capped = capped;
    // The price is read only below the last row, which has no next level to price.
    if (!capped) {
        answer.cost = UpSalaryCoat();
        // At a price of 150.7 a balance of 150 is enough. The full 150.7 is then charged, and the
        // world's clamp leaves 0 instead of -0.7.
        answer.allowed = World().IsEnough(std::trunc(answer.cost));
    }
    if (!answer.CarriesOut(step, capped)) return answer;
    // The charge uses the price taken before the level rises, because afterwards UpSalaryCoat
    // would read the next row.
    World().SetCoin(-answer.cost);
    workerInfo.LV += 1;
    EvtDispatcher::Trigger(Events::OnWorkerLVUp, {Id});
    answer.done = true;
    return answer;
}

Purchase WorkerModel::PurchaseNumberLV(PurchaseStep step) {
    const bool capped = IsNumMax();
    Purchase answer;
    answer.capped = capped;
    if (!capped) {
        answer.cost = UpNumCoat();
        answer.allowed = World().IsEnough(std::trunc(answer.cost));
    }
    if (!answer.CarriesOut(step, capped)) return answer;
    World().SetCoin(-answer.cost);
    workerInfo.Num += 1;
    // The count has already risen, so going from 3 to 4 workers sends index 3.
    EvtDispatcher::Trigger(Events::OnWorkerAdd, {Id, workerInfo.Num - 1});
    answer.done = true;
    return answer;
}
