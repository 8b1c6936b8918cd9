/*
 * Lays out world 1 by filling gaps in its saved lists, then building models over the entries with
 * fixed ids and prices. The constructor runs this through Build, and Save writes the same record
 * back.
 */
#include "game/economy/WorldModel1.h"

#include "Framework/Save/SaveManager.h"
#include "game/economy/WorldLayout.h"

WorldModel1::WorldModel1(std::shared_ptr<WorldInfo1> info, int worldID)
    : WorldModel(std::move(info), worldID) {
    Build();
}

void WorldModel1::InitFactorys() {
    using namespace WorldLayout;
    WorldModel::InitFactorys();
    // Must run before the first CompleteLayout, because once a list has been filled a first run
    // would look like a damaged record.
    BeginLayout();
    CompleteLayout(Info.soleProductionInfos, 1, "soleProductionInfos",
                   [](std::size_t i) { return Area<SoleProductionInfo>(i, true); });
    CompleteLayout(Info.printAreaInfos, 2, "printAreaInfos",
                   [](std::size_t i) { return Area<PrintAreaInfo>(i, false); });
    CompleteLayout(Info.productionAreaInfos, 3, "productionAreaInfos", Plot);
    CompleteLayout(Info.shelfInfos, 3, "shelfInfos", Store);

    // The lists are complete by now, so the fixed indexes exist, and no later push_back can move
    // the entries.
    soleProductionModels.push_back(
        std::make_shared<SoleProductionModel>(Info.soleProductionInfos[0], 1));
    printAreaModels.push_back(std::make_shared<PrintAreaModel>(Info.printAreaInfos[0], 3));
    printAreaModels.push_back(std::make_shared<PrintAreaModel>(Info.printAreaInfos[1], 4));
    Areas.insert(Areas.end(), soleProductionModels.begin(), soleProductionModels.end());
    Areas.insert(Areas.end(), printAreaModels.begin(), printAreaModels.end());

    const double plotPrices[] = {0, 5000000, 1000};
    for (int i = 0; i < 3; ++i) {
        // Ids start at 1 while entries start at 0: entry 1 becomes plot 2, priced 5000000.
        productionAreasModels.push_back(std::make_shared<ProductionAreaModel>(
            Info.productionAreaInfos[static_cast<std::size_t>(i)], i + 1, plotPrices[i]));
    }
    for (int i = 0; i < 3; ++i) {
        shelfModels.push_back(
            std::make_shared<ShelfModel>(Info.shelfInfos[static_cast<std::size_t>(i)], i + 1));
    }
}

void WorldModel1::InitGroup() {
    // Areas 2, 5 and 6 have no model in this world, so each group has one area that can be found.
    GroupToArea = {{1, 2}, {3, 5}, {4, 6}};
    // World 1 gets the reverse map too, so its group queries answer like world 2's.
    FillAreaToGroup();
}

void WorldModel1::Save() {
    // The downcast holds because the constructor accepts only a WorldInfo1.
    Kestrel::SaveManager::Save(static_cast<const WorldInfo1&>(Info));
}
