// A carry worker that takes a machine's output.
#include "game/floor/OutputFedCarrier.h"

#include "game/floor/FloorGoods.h"
#include "game/floor/FloorLedger.h"
#include "game/floor/HandOverArea.h"
#include "game/floor/Shelf.h"

void OutputFedCarrier::Start() {
    if (area) area->ShoesArrive = [this](engine::Transform* good) { Receive(good); };
}

void OutputFedCarrier::Receive(engine::Transform* good) {
    if (!good) return;
    if (FloorLedger* ledger = FloorGoods::Ledger()) ledger->Moved(FloorGoods::KindOf(*good));
    Add(good);
    TryToWork();
}

void OutputFedCarrier::TryToWork() {
    StartRoutine(IDeliver());
}

engine::Routine OutputFedCarrier::IDeliver() {
    co_await engine::WaitForSeconds{DefaultTime};
    // The pick-up is due at this same moment: it completes first, then the walk takes over.
    while (!m_Goods) co_await engine::NextFrame{};
    MoveTo(StopPosition(EndPoint), [this] {
        Remove([this](engine::Transform* good) {
            if (shelf && good) shelf->Add(good);
            if (area) area->OutputShelved();
            MoveTo(StopPosition(StartPoint));
        });
    });
}
