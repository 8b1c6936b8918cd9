// Tests of the player's date rules: offline minutes, daily sign-in, rewarded-video days, ticks
// and damaged date texts.
#include "Framework/Save/SaveManager.h"
#include "game/state/PlayerRecordModel.h"
#include "game/state/PlayerStatic.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

using namespace std::chrono;

TimeUtils::DateTime At(const char* text) {
    return TimeUtils::GetDateTime(text);
}

class PlayerRecordModelTest : public SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        info_.InitDefault();
        // The model works on info_ itself, not on a copy: tests set fields there directly and read
        // the model's changes back from it.
        model_ = PlayerRecordModel::GetPlayerRecord(info_);
    }
    PlayerRecordInfo info_;
    PlayerRecordModel model_;
};

TEST_F(PlayerRecordModelTest, OfflineMinutesTruncateAndIgnoreAClockMovedBack) {
    const auto now = At("2024-03-05 14:07:09");
    // Whole minutes are counted and the rest is dropped: 90 s gives 1, and 59 min 59 s gives 59. A
    // leave time one minute ahead of now gives 0 rather than -1.
    struct Case {
        const char* leftAt;
        int minutes;
    } cases[] = {{"2024-03-05 14:08:09", 0},
                 {"2024-03-05 14:05:39", 1},
                 {"2024-03-05 13:07:10", 59},
                 {"2024-03-04 14:07:09", 1440},
                 {"2024-03-05 14:07:09", 0}};
    for (const auto& c : cases) {
        info_.lastLeaveGameDate = c.leftAt;
        EXPECT_EQ(model_.GetOfflineMins(now), c.minutes) << c.leftAt;
    }
}

TEST_F(PlayerRecordModelTest, SignupOncePerDayOfTheYear) {
    // The cases allow a sign-in when now has a later year or a later day of the year than the last
    // one. 2024-06-01 is day 153, so a last date of 2025-01-01 (day 1) allows it and 2025-12-31
    // (day 365) does not. An empty date means no sign-in yet.
    struct Case {
        const char* last;
        const char* now;
        bool can;
    } cases[] = {{"", "2024-01-01 00:00:00", true},
                 {"2023-12-31 23:59:59", "2024-01-01 00:00:01", true},
                 {"2024-01-01 08:00:00", "2024-01-01 20:00:00", false},
                 {"2024-03-04 23:00:00", "2024-03-05 01:00:00", true},
                 {"2025-01-01 00:00:00", "2024-06-01 00:00:00", true},
                 {"2025-12-31 00:00:00", "2024-06-01 00:00:00", false}};
    for (const auto& c : cases) {
        info_.lastSignupDate = c.last;
        EXPECT_EQ(model_.CanSignup(At(c.now)), c.can) << c.last << " -> " << c.now;
    }
}

TEST_F(PlayerRecordModelTest, SignupCountsAndSavesOncePerDay) {
    const auto morning = At("2024-05-01 08:00:00");
    EXPECT_TRUE(model_.Signup(morning));
    // Ten hours later is 18:00 on the same day. The refused call must change neither the count nor
    // the date.
    EXPECT_FALSE(model_.Signup(morning + hours(10)));
    EXPECT_TRUE(model_.Signup(morning + hours(24)));
    EXPECT_EQ(model_.GetSignupDays(), 2);
    PlayerRecordInfo stored = Kestrel::SaveManager::Load<PlayerRecordInfo>();
    EXPECT_EQ(stored.signupDays, 2);
    EXPECT_EQ(stored.lastSignupDate, "2024-05-02 08:00:00");
}

TEST_F(PlayerRecordModelTest, RewardedVideoDayCountRestartsAfterMoreThanOneWholeDay) {
    const auto now = At("2024-05-10 12:00:00");
    info_.watchVideoNumToday = 4;
    // 36 hours hold one whole day, which is not more than one, so the count goes from 4 to 5. The
    // 50 hours below hold two, so it restarts at 1 with this video. The total in
    // rewardVideoWatchedNum grows both times.
    info_.lastWatchADTime = TimeUtils::GetDateTimeStr(now - hours(36));
    model_.RecordWatchRewardAD(now);
    EXPECT_EQ(info_.watchVideoNumToday, 5);
    info_.lastWatchADTime = TimeUtils::GetDateTimeStr(now - hours(50));
    model_.RecordWatchRewardAD(now);
    EXPECT_EQ(info_.watchVideoNumToday, 1);
    EXPECT_EQ(info_.rewardVideoWatchedNum, 2);
    EXPECT_EQ(info_.lastWatchADTime, TimeUtils::GetDateTimeStr(now - hours(50)));
}

TEST_F(PlayerRecordModelTest, InstallDaysAndLeaveTicks) {
    info_.installGameDate = "2024-01-01 10:00:00";
    // One second short of two days counts as 1. With now three days before the install date, the
    // result is 3, so the sign of the difference is dropped.
    EXPECT_EQ(model_.GetInstallDays(At("2024-01-03 09:59:59")), 1);
    EXPECT_EQ(model_.GetInstallDays(At("2023-12-29 10:00:00")), 3);
    info_.lastLeaveGameDate = "2024-01-01 00:00:00";
    // Ticks are 100 ns steps counted from the start of year 1, so one second is 10,000,000 ticks,
    // as the 1970 case shows.
    EXPECT_EQ(model_.GetLastLeaveGameTime(), 638'396'640'000'000'000);
    info_.lastLeaveGameDate = "1970-01-01 00:00:01";
    EXPECT_EQ(model_.GetLastLeaveGameTime(), 621'355'968'010'000'000);
}

TEST_F(PlayerRecordModelTest, RatingPromptBookkeeping) {
    const auto now = At("2024-05-10 12:00:00");
    // 1.5 hours after 12:00 is 13:30, so the prompt is still closed at 12:00 and open at 14:00.
    model_.AddRateTimeAfterHour(1.5f, now);
    EXPECT_EQ(info_.nextRateUsDate, "2024-05-10 13:30:00");
    EXPECT_FALSE(model_.CanRatingPopup(now));
    EXPECT_TRUE(model_.CanRatingPopup(now + hours(2)));
    // The third showing sets the flag, which then blocks the prompt even at 14:00, when the date
    // alone allowed it.
    for (int i = 0; i < 3; ++i) model_.AddRatingPopupTimes(now);
    EXPECT_TRUE(info_.hasRateUsOrRefuseThrice);
    EXPECT_FALSE(model_.CanRatingPopup(now + hours(2)));
    model_.RatingPopupSuccess();
    EXPECT_TRUE(Kestrel::SaveManager::Load<PlayerRecordInfo>().hasRateUs);
}

TEST_F(PlayerRecordModelTest, DamagedDateTextsReadAsNowAndAreLogged) {
    const auto now = At("2024-05-10 12:00:00");
    // Three kinds of damage: no date at all, a day that does not exist and another layout. Each
    // reads as now, giving 0 minutes, 0 days and a sign-in already made today, with one error line
    // apiece.
    info_.lastLeaveGameDate = "yesterday";
    info_.installGameDate = "2024-02-30 00:00:00";
    info_.lastSignupDate = "05/10/2024";
    EXPECT_EQ(model_.GetOfflineMins(now), 0);
    EXPECT_EQ(model_.GetInstallDays(now), 0);
    EXPECT_FALSE(model_.CanSignup(now));
    ASSERT_EQ(errors_.size(), 3u);
    EXPECT_NE(errors_[0].find("lastLeaveGameDate"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find("yesterday"), std::string::npos) << errors_[0];
}

TEST_F(PlayerRecordModelTest, PlayerStaticWorksOnTheStoredRecord) {
    PlayerRecordInfo stored;
    stored.InitDefault();
    // This test runs on the current time. 90 s truncates to 1 minute and leaves 30 s to spare
    // before the result would become 2.
    stored.lastLeaveGameDate = TimeUtils::GetDateTimeStr(TimeUtils::Now() - seconds(90));
    stored.lastSignupDate = "";
    Kestrel::SaveManager::Save(stored);
    EXPECT_EQ(PlayerStatic::GetOfflineMins(), 1);
    EXPECT_TRUE(PlayerStatic::Signup());
    EXPECT_FALSE(PlayerStatic::CanSignup());
    EXPECT_EQ(PlayerStatic::GetSignupDays(), 1);
    PlayerStatic::RecordLastLeaveGame();
    EXPECT_EQ(PlayerStatic::GetOfflineMins(), 0);
    PlayerStatic::SetHasRateUs(true);
    EXPECT_TRUE(PlayerStatic::HasRateUs());
}

}  // namespace
