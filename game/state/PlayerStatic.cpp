/*
 * Runs each player operation as load, wrap, act. WithFreshRecord loads a record, points a
 * PlayerRecordModel at it and passes that model to a small lambda. Operations that change the
 * record save it through the model before the local copy disappears, so the next call finds the
 * change in storage. No state is kept here between calls.
 */
#include "game/state/PlayerStatic.h"

#include "Framework/Save/SaveManager.h"
#include "game/state/PlayerRecordModel.h"

namespace {
// The model points at the local `info`, so neither may leave this function. The plain `auto`
// return type hands results back by value, and it also fits operations that return nothing.
template <class Operation>
auto WithFreshRecord(Operation operation) {
    PlayerRecordInfo info = Kestrel::SaveManager::Load<PlayerRecordInfo>();
    PlayerRecordModel model = PlayerRecordModel::GetPlayerRecord(info);
    return operation(model);
}
}  // namespace

void PlayerStatic::RecordWatchRewardAD() {
    // `now` is left to its default argument, which reads the clock anew at each call.
    WithFreshRecord([](PlayerRecordModel& m) { m.RecordWatchRewardAD(); });
}
TimeUtils::DateTime PlayerStatic::GetLastWatchADTime() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetLastWatchADTime(); });
}
int PlayerStatic::GetTodayWatchRewardADTime() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetTodayWatchRewardADTime(); });
}
int PlayerStatic::GetInstallDays() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetInstallDays(); });
}
TimeUtils::DateTime PlayerStatic::GetInstallGameDate() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetInstallGameDate(); });
}
void PlayerStatic::RecordLastLeaveGame() {
    WithFreshRecord([](PlayerRecordModel& m) { m.RecordLastLeaveGame(); });
}
int PlayerStatic::GetOfflineMins() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetOfflineMins(); });
}
bool PlayerStatic::CanSignup() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.CanSignup(); });
}
bool PlayerStatic::Signup() {
    // The check and the update work on the same loaded copy; a refused sign-in saves nothing.
    return WithFreshRecord([](PlayerRecordModel& m) { return m.Signup(); });
}
int PlayerStatic::GetSignupDays() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetSignupDays(); });
}
std::int64_t PlayerStatic::GetLastLeaveGameTime() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetLastLeaveGameTime(); });
}
void PlayerStatic::SetHasRateUs(bool value) {
    WithFreshRecord([value](PlayerRecordModel& m) { m.SetHasRateUs(value); });
}
bool PlayerStatic::HasRateUs() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.HasRateUs(); });
}
TimeUtils::DateTime PlayerStatic::GetNextRateUsTime() {
    return WithFreshRecord([](PlayerRecordModel& m) { return m.GetNextRateUsTime(); });
}
void PlayerStatic::AddRateTimeAfterHour(float hours) {
    WithFreshRecord([hours](PlayerRecordModel& m) { m.AddRateTimeAfterHour(hours); });
}
