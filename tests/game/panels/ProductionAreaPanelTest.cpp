// The compact plantation panel's buttons on a world model.
#include "engine/content/ContentLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiContentTypes.h"
#include "game/GameComponents.h"
#include "game/economy/ProductionAreaModel.h"
#include "game/economy/WorkerModel.h"
#include "game/panels/ProductionAreaPanel.h"
#include "game/panels/ProductionAreaPanelCom.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

// Presses the plantation panel's buttons directly, without a panel manager or pointer input, and
// checks the effect on the world model. The panel is built from its content file, then initialized
// twice: first on its own, then with the world whose plots and workers its buttons change.
class ProductionAreaPanelTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Both registrations come before the file is instantiated, because its components are
        // created from the registered types.
        engine::RegisterUiContentTypes();
        RegisterGameComponents();
        panel.m_go = engine::ContentLoader::InstantiateFile("UI/productionareapanel");
        ASSERT_TRUE(panel.m_go);
        panel.Init();
        panel.Init(&world());
    }
    void TearDown() override {
        // The scene goes before the economy that its panel refers to.
        engine::World::Reset();
        EconomyFixture::TearDown();
    }
    ProductionAreaPanel panel;
};

}  // namespace

TEST_F(ProductionAreaPanelTest, PlotButtonsUnlockOnceAndWorkerButtonsStopAtTheMaximum) {
    auto& plots = world().productionAreasModels;
    ASSERT_GE(plots.size(), 2u);
    const bool firstWas = plots[0]->IsUnlock();
    panel.m_panel->Area2Btn->Press();
    EXPECT_TRUE(plots[1]->IsUnlock());
    std::vector<Events> seen;
    // Added after the first unlock, so the list can only fill if the second press unlocks again.
    EvtDispatcher::AddListener(Events::OnProductionAreaUnlock, [&](const EvtArgs&) {
        seen.push_back(Events::OnProductionAreaUnlock);
    });
    panel.m_panel->Area2Btn->Press();  // already unlocked: nothing
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(plots[0]->IsUnlock(), firstWas);

    // Plenty of coins; the head count stops at the table's maximum.
    world().SetCoin(1e12);
    WorkerModel& spiral = *world().SpiralWorker;
    // More presses than the head count needs; those beyond the maximum must change nothing.
    for (int i = 0; i < 20; ++i) panel.m_panel->SpiralBtn->Press();
    EXPECT_EQ(spiral.workerInfo.Num, spiral.MaxNum());
    // Taken at the maximum, so one more press shows that a refused hire costs nothing.
    const double coins = world().Coin();
    panel.m_panel->SpiralBtn->Press();
    EXPECT_EQ(world().Coin(), coins);
    EXPECT_EQ(spiral.workerInfo.Num, spiral.MaxNum());

    const int repairs = world().RepairWorker->workerInfo.Num;
    panel.m_panel->RepairBtn->Press();
    EXPECT_EQ(world().RepairWorker->workerInfo.Num, repairs + 1);

    // A world with fewer than three plots offers no button for the missing ones.
    EXPECT_EQ(panel.m_panel->Area3Btn->sceneObject().activeSelf(), plots.size() >= 3);
}
