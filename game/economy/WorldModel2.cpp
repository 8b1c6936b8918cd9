/*
 * Lays out world 2, which adds dyeing machines and warehouses to the kinds of model world 1 has.
 * Saved lists are completed first, then models are built over their entries, and some saved
 * entries are left without one. Build drives these steps from the constructor, and the group table
 * is filled after the models exist.
 */
#include "game/economy/WorldModel2.h"

#include "Framework/Save/SaveManager.h"
#include "game/economy/WorldLayout.h"

WorldModel2::WorldModel2(std::shared_ptr<WorldInfo2> info, int worldID)
    : WorldModel(std::move(info), worldID) {
    Build();
}

void WorldModel2::InitFactorys() {
    using namespace WorldLayout;
    WorldModel::InitFactorys();
    // Judges the record while its lists are still as loaded; after the first completion they would
    // no longer all be empty.
    BeginLayout();
    CompleteLayout(Info.soleProductionInfos, 2, "soleProductionInfos",
                   [](std::size_t i) { return Area<SoleProductionInfo>(i, true); });
    // A record holding one of the two print areas keeps it and gains entry 1, locked at rank 0,
    // and the repair is noted.
    CompleteLayout(Info.printAreaInfos, 2, "printAreaInfos",
                   [](std::size_t i) { return Area<PrintAreaInfo>(i, false); });
    CompleteLayout(Info.dyeingMachineInfos, 2, "dyeingMachineInfos",
                   [](std::size_t i) { return Area<DyeingMachineInfo>(i, false); });
    // The third plot entry is saved empty (no trees, locked) and gets no model.
    CompleteLayout(Info.productionAreaInfos, 3, "productionAreaInfos",
                   [](std::size_t i) { return i < 2 ? Plot(i) : ProductionAreaInfo{}; });
    CompleteLayout(Info.shelfInfos, 5, "shelfInfos", Store);
    // Warehouse entries 4 and 5 are saved but have no model.
    CompleteLayout(Info.warehouses, 5, "warehouses", Store);

    // The ids 1 to 6 are what the unlock groups refer to, so changing one here means changing
    // InitGroup as well.
    soleProductionModels.push_back(
        std::make_shared<SoleProductionModel>(Info.soleProductionInfos[0], 1));
    soleProductionModels.push_back(
        std::make_shared<SoleProductionModel>(Info.soleProductionInfos[1], 2));
    printAreaModels.push_back(std::make_shared<PrintAreaModel>(Info.printAreaInfos[0], 3));
    printAreaModels.push_back(std::make_shared<PrintAreaModel>(Info.printAreaInfos[1], 4));
    dyeingMachineModels.push_back(
        std::make_shared<DyeingMachineModel>(Info.dyeingMachineInfos[0], 5));
    dyeingMachineModels.push_back(
        std::make_shared<DyeingMachineModel>(Info.dyeingMachineInfos[1], 6));
    // Areas shares these models with the typed lists, so a change made through either is seen in
    // both. It must be filled before Build hands the areas their world.
    Areas.insert(Areas.end(), soleProductionModels.begin(), soleProductionModels.end());
    Areas.insert(Areas.end(), printAreaModels.begin(), printAreaModels.end());
    Areas.insert(Areas.end(), dyeingMachineModels.begin(), dyeingMachineModels.end());

    const double plotPrices[] = {0, 5000000};
    // The bound matches the two prices above; a third plot would need its own price.
    for (int i = 0; i < 2; ++i) {
        productionAreasModels.push_back(std::make_shared<ProductionAreaModel>(
            Info.productionAreaInfos[static_cast<std::size_t>(i)], i + 1, plotPrices[i]));
    }
    for (int i = 0; i < 5; ++i) {
        shelfModels.push_back(
            std::make_shared<ShelfModel>(Info.shelfInfos[static_cast<std::size_t>(i)], i + 1));
    }
    // The warehouse totals add up these three models, so the contents of the last two saved
    // entries do not count.
    for (int i = 0; i < 3; ++i) {
        warehouses.push_back(
            std::make_shared<ShelfModel>(Info.warehouses[static_cast<std::size_t>(i)], i + 1));
    }
}

void WorldModel2::InitGroup() {
    // Area 5 waits for area 3 and area 6 for area 4, so each dyeing machine opens after its own
    // print area.
    GroupToArea = {{1, 2}, {3, 5}, {4, 6}};
    FillAreaToGroup();
}

void WorldModel2::Save() {
    // The constructor takes a WorldInfo2, which makes this downcast valid.
    Kestrel::SaveManager::Save(static_cast<const WorldInfo2&>(Info));
}
