// Tests of timed buffs: stacking by kind, countdown in game time, expiry at the frame below 0.
#include "tests/Framework/FrameworkFixture.h"

namespace {

// Puts small buffs into the singleton BuffMgr, runs frames of fixed length and counts the calls
// that come back. The buffs of a test write into one shared Counts, so a number such as two ends
// is a sum over them. Frames of 0.25 and 0.125 s are exact in binary, which lets a test tell a
// buff with exactly 0 left from one below it.
struct Counts {
    int starts = 0, updates = 0, ends = 0;
};

// Holds the tally by reference, so the Counts must outlive the buff, which the manager shares.
class CoolDown : public BaseBuff {
public:
    CoolDown(float d, Counts& counts) : BaseBuff(d), counts(counts) {}
    void Start() override { ++counts.starts; }
    void Update() override { ++counts.updates; }
    void End() override { ++counts.ends; }
    Counts& counts;
};

// Counts as a kind of its own, although it derives from CoolDown: one running CoolDown does not
// absorb it.
class Stacking : public CoolDown {
public:
    Stacking(float d, Counts& counts) : CoolDown(d, counts) { canOverlying = true; }
};

class BuffMgrTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        BuffMgr::Inst().Init();
    }
    Counts counts;
};

TEST_F(BuffMgrTest, ASecondBuffOfTheSameKindExtendsTheRunningOne) {
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(5.0f, counts));
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(20.0f, counts));
    ASSERT_EQ(BuffMgr::Inst().allbuffs.size(), 1u);
    // 5 + 20 = 25. The second object only lends its duration and is never started.
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff<CoolDown>()->duration, 25.0f);
    EXPECT_EQ(counts.starts, 1);
    BuffMgr::Inst().AddBuff(std::make_shared<Stacking>(1.0f, counts));
    BuffMgr::Inst().AddBuff(std::make_shared<Stacking>(1.0f, counts));
    EXPECT_EQ(BuffMgr::Inst().allbuffs.size(), 3u) << "overlying buffs coexist";
    EXPECT_TRUE(BuffMgr::Inst().HasBuff<Stacking>());
}

TEST_F(BuffMgrTest, AnUnlimitedBuffIsNeitherExtendedNorCountedDown) {
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(-1.0f, counts));
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(3.0f, counts));
    Frames(200, 0.1f);
    EXPECT_FLOAT_EQ(BuffMgr::Inst().GetBuff<CoolDown>()->duration, -1.0f);
    EXPECT_EQ(counts.ends, 0);
    // The buff still gets its Update in each of the 200 frames; only the countdown is left out.
    EXPECT_EQ(counts.updates, 200);
}

TEST_F(BuffMgrTest, ReachingExactlyZeroEndsOneFrameLaterAndTwoExpiriesShareAFrame) {
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(0.5f, counts));
    BuffMgr::Inst().AddBuff(std::make_shared<Stacking>(0.5f, counts));
    // 0.5 - 0.25 - 0.25 is exactly 0, and a buff ends only below 0. The third frame takes both to
    // -0.25 together, so removing one must not skip the other.
    Frames(2, 0.25f);
    EXPECT_EQ(counts.ends, 0) << "0 left is not yet over";
    Frames(1, 0.25f);
    EXPECT_EQ(counts.ends, 2);
    EXPECT_TRUE(BuffMgr::Inst().allbuffs.empty());
}

struct ScaleCase {
    float scale;
    int framesToEnd;  // 0.125 s real frames (exact in binary); -1 for never
};

// GoogleTest finds this by name when it prints a parameter.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "scale " << c.scale;
}

class BuffTimeScaleTest : public BuffMgrTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(BuffTimeScaleTest, CountsDownInGameTime) {
    engine::Time::SetTimeScale(GetParam().scale);
    Frames(1, 0.125f);
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(20.0f, counts));
    int frames = 0;
    // The limit of 1000 frames ends the loop at scale 0, where the buff never does; the check
    // below turns that case into -1.
    while (counts.ends == 0 && frames < 1000) {
        Frames(1, 0.125f);
        ++frames;
    }
    // At scale 3 a frame takes off 0.375 s: 53 frames make 19.875, and the 54th makes 20.25 and
    // passes 20.
    EXPECT_EQ(counts.ends == 0 ? -1 : frames, GetParam().framesToEnd);
}

// At scale 1 the buff reaches exactly 0 after 160 frames and ends in the next; at scale 3 it
// lasts 54 frames (6.75 s of real time); at scale 0 it never ends.
INSTANTIATE_TEST_SUITE_P(Scales, BuffTimeScaleTest,
                         ::testing::Values(ScaleCase{1, 161}, ScaleCase{3, 54}, ScaleCase{0, -1}));

// Ends every buff from inside its own per-frame call.
class Stopper : public BaseBuff {
public:
    explicit Stopper(Counts& counts) : BaseBuff(0.01f), counts(counts) {}
    void Update() override { BuffMgr::Inst().StopAllBuff(); }
    void End() override { ++counts.ends; }
    Counts& counts;
};

// The list is emptied while the manager is working through it. The Stopper's 0.01 s has also run
// out by then, so a third end would mean it was ended again as expired.
TEST_F(BuffMgrTest, ABuffMayEndEveryBuffFromItsUpdate) {
    BuffMgr::Inst().AddBuff(std::make_shared<CoolDown>(5.0f, counts));
    BuffMgr::Inst().AddBuff(std::make_shared<Stopper>(counts));
    Frames(2, 0.25f);
    EXPECT_TRUE(BuffMgr::Inst().allbuffs.empty());
    EXPECT_EQ(counts.ends, 2) << "each ended once, by StopAllBuff";
}

}  // namespace
