/*
 * Turns an area's static row and its saved levels into times, salaries and prices, and carries out
 * its upgrades. SetWorldID must run first, since it copies the row into Data and sets
 * CurrentSalaryIndex, which the salary getters read. A level purchase works out price and
 * permission, then pays, raises the level, updates rank or index and raises its event last. Info
 * is held by reference, so level changes land directly in the saved state.
 */
#include "game/economy/BaseAreaModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Framework/Events/EvtDispatcher.h"
#include "game/data/DicStatic.h"
#include "game/economy/StringUtils.h"
#include "game/economy/WorldModel.h"

namespace {
// Protobuf's own Get does not report a bad index in release builds, so this turns one into an
// exception naming the area, field and size.
template <class Array>
auto Element(const Array& values, int index, const AreaData& data, const char* field) {
    if (index < 0 || index >= values.size()) {
        throw std::out_of_range("area " + std::to_string(data.id()) + ": " + field + "[" +
                                std::to_string(index) + "] is out of range (it has " +
                                std::to_string(values.size()) + " elements)");
    }
    return values.Get(index);
}
}  // namespace

BaseAreaModel::BaseAreaModel(BaseAreaInfo& info, int id) : Info(info), ID(id) {}

void BaseAreaModel::SetWorldID(int worldID) {
    WorldID = worldID;
    const AreaData* row = DicStatic::GetAreaData(ID);
    if (row == nullptr) {
        throw std::runtime_error("static data has no AreaData row with id " + std::to_string(ID) +
                                 " (world " + std::to_string(worldID) + ")");
    }
    // A copy, so the model keeps its row even if DicStatic is reset or loaded again.
    Data = *row;
    Init();
}

void BaseAreaModel::Init() {
    GetSalaryIndex();
}

// Level 1 gives the start value for both kinds, as x is 0 there. With start 100 and level 3,
// linear growth of 5 gives 110, and exponential growth of 0.1 gives 100 * e^0.2, about 122.1.
// Level 0 goes one step below the start, so the linear case gives 95.
double BaseAreaModel::GetValue(int mathType, int lv, double start, float k) {
    const float x = (static_cast<float>(lv) - 1.0f) * k;
    if (mathType == 2) return start * static_cast<double>(std::exp(x));
    if (mathType == 1) return start + x;
    return 0;
}

// The ratio is negated, so a positive ratio in the data shortens the cycle as the level rises.
float BaseAreaModel::Time() const {
    return static_cast<float>(
        GetValue(Data.timevartype(), Info.TimeLV, Data.basetime(), -Data.timevarratio()));
}

double BaseAreaModel::Salary() const {
    return GetValue(Data.salaryvartype(), Info.SalaryLV, static_cast<double>(Data.basesalary()),
                    Data.salaryvarratio()) *
           SalaryMultiple();
}

const std::string& BaseAreaModel::SalaryStr() const {
    return salaryText_.Of(Salary());
}

// Scales the salary of one cycle to 60 time units: a salary of 50 with a Time of 4 gives 50 * 15 =
// 750.
double BaseAreaModel::MinSalary() const {
    return Salary() * static_cast<double>(60.0f / Time());
}

std::string BaseAreaModel::MinSalaryStr() const {
    return StringUtils::GetNumStr(MinSalary());
}

double BaseAreaModel::UpTimeCoat() const {
    return GetValue(Data.timecostvartype(), Info.TimeLV, static_cast<double>(Data.timebasecost()),
                    Data.timecostvarratio());
}

double BaseAreaModel::UpSalaryCoat() const {
    return GetValue(Data.salarycostvartype(), Info.SalaryLV,
                    static_cast<double>(Data.salarybasecost()), Data.salarycostvarratio());
}

std::string BaseAreaModel::UnlockCoat() const {
    return StringUtils::GetNumStr(Data.unlockcost());
}

float BaseAreaModel::SalaryMultiple() const {
    return Element(Data.salaryevoratio(), CurrentSalaryIndex, Data, "SalaryEvoRatio");
}

// Rank 1 reads the first entry. Rank 0 would ask for entry -1 and throw, so callers test the rank
// first.
int BaseAreaModel::NextTimeLV() const {
    return Element(Data.viewevolevel(), Info.Rank - 1, Data, "ViewEvoLevel");
}

int BaseAreaModel::NextSalaryLV() const {
    return Element(Data.baseevolevel(), CurrentSalaryIndex, Data, "BaseEvoLevel");
}

std::string BaseAreaModel::InfoStr() const {
    switch (Data.type()) {
        case 1:
            return "Making soles";
        case 2:
            return "Making upper";
        case 3:
            return "Shoe dyeing";
        default:
            return "";
    }
}

// Finds the first step strictly above the salary level, or the last step when none is left. With
// steps 10, 25, 50, level 9 gives 0, level 10 gives 1 and level 60 gives 2. Run it after each
// change of SalaryLV, or SalaryMultiple and NextSalaryLV keep using the old step.
int BaseAreaModel::GetSalaryIndex() {
    const auto& levels = Data.baseevolevel();
    int index = levels.empty() ? 0 : levels.size() - 1;
    for (int i = 0; i < levels.size(); ++i) {
        if (Info.SalaryLV < levels.Get(i)) {
            index = i;
            break;
        }
    }
    CurrentSalaryIndex = index;
    return index;
}

float BaseAreaModel::GetSalaryProgress() const {
    const int i = CurrentSalaryIndex;
    const float salaryLV = static_cast<float>(Info.SalaryLV);
    const float step = static_cast<float>(Element(Data.baseevolevel(), i, Data, "BaseEvoLevel"));
    float progress = 0;
    if (i == 0) {
        progress = salaryLV / step;
    } else {
        const float previous =
            static_cast<float>(Element(Data.baseevolevel(), i - 1, Data, "BaseEvoLevel"));
        // Measures progress from the previous step, not from 0: with steps 10, 25, 50, level 16
        // gives (16 - 10) / (25 - 10) = 0.4.
        progress = (salaryLV - previous) / (step - previous);
    }
    // Equal neighbouring steps in the data divide by zero; such a step counts as done.
    if (std::isnan(progress)) return 1.0f;
    // A level past the last step would exceed 1: level 60 gives (60 - 25) / (50 - 25) = 1.4 and is
    // held at 1.
    return std::clamp(progress, 0.0f, 1.0f);
}

WorldModel& BaseAreaModel::World() const {
    if (!world_) throw std::logic_error("area " + std::to_string(ID) + " belongs to no world");
    return *world_;
}

bool BaseAreaModel::ChackCanUnlock() const {
    return World().IsEnough(static_cast<double>(Data.unlockcost()));
}

int BaseAreaModel::LastTimeLevel() const {
    return Element(Data.viewevolevel(), Data.viewevolevel().size() - 1, Data, "ViewEvoLevel");
}

int BaseAreaModel::LastSalaryLevel() const {
    return Element(Data.baseevolevel(), Data.baseevolevel().size() - 1, Data, "BaseEvoLevel");
}

bool BaseAreaModel::IsTimeMax() const {
    // Greater also counts as reached, so a saved level above the table's last one stays capped.
    return Info.TimeLV >= LastTimeLevel();
}

bool BaseAreaModel::IsSalaryMax() const {
    return Info.SalaryLV >= LastSalaryLevel();
}

bool BaseAreaModel::CanUpTime() {
    // Asks through the purchase itself, so the answer and the real purchase follow one rule.
    return PurchaseTimeLV(PurchaseStep::Ask).allowed;
}

bool BaseAreaModel::CanUpSalary() {
    return PurchaseSalaryLV(PurchaseStep::Ask).allowed;
}

Purchase BaseAreaModel::PurchaseTimeLV(PurchaseStep step) {
    const bool capped = IsTimeMax();
    Purchase answer{.cost = UpTimeCoat(), .capped = capped};
    answer.allowed = !capped && World().IsEnough(answer.cost);
    if (!answer.CarriesOut(step, capped)) return answer;
    // The cost was worked out before the level rises, so the price paid is that of the old level.
    World().SetCoin(-answer.cost);
    Info.TimeLV += 1;
    // A locked area has no evolution step to reach; only unlocked areas evolve by time levels.
    if (Info.Rank >= 1 && Info.TimeLV >= NextTimeLV()) Advance();
    EvtDispatcher::Trigger(Events::OnAreaTimeUp, {ID});
    answer.done = true;
    return answer;
}

Purchase BaseAreaModel::PurchaseSalaryLV(PurchaseStep step) {
    const bool capped = IsSalaryMax();
    Purchase answer{.cost = UpSalaryCoat(), .capped = capped};
    answer.allowed = !capped && World().IsEnough(answer.cost);
    if (!answer.CarriesOut(step, capped)) return answer;
    World().SetCoin(-answer.cost);
    Info.SalaryLV += 1;
    // Must follow the level change and precede the event, so that listeners reading Salary get the
    // new multiplier.
    GetSalaryIndex();
    EvtDispatcher::Trigger(Events::OnAreaSalaryUp, {ID});
    answer.done = true;
    return answer;
}

Purchase BaseAreaModel::PurchaseUnlock(PurchaseStep step) {
    const bool capped = IsUnlock();
    Purchase answer{.capped = capped};
    answer.allowed = !capped && ChackCanUnlock();
    if (!answer.CarriesOut(step, capped)) return answer;
    Advance();
    answer.done = true;
    return answer;
}

void BaseAreaModel::Advance() {
    // At the top rank nothing changes and no event is raised, so a time level can still be bought
    // without a rank gain.
    if (Info.Rank >= MaxRank()) return;
    Info.Rank += 1;
    EvtDispatcher::Trigger(Events::OnRankAdd, {Data.id()});
}
