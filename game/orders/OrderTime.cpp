#include "game/orders/OrderTime.h"

#include "game/economy/WorldModel.h"
#include "game/state/DataStatic.h"
#include "game/util/TimeUtils.h"

void OrderTime::Update() {
    timeStr_ = TimeUtils::GetTimeStrExact(duration, false);
}

void OrderTime::End() {
    DataStatic::CurrentWorld().orderModel->SleepFinish();
}

std::string OrderTime::GetTimeStr() const {
    return timeStr_.empty() ? TimeUtils::GetTimeStrExact(duration, false) : timeStr_;
}
