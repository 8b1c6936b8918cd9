// A carry worker that loops between a shelf and a put-down place.
#include "game/floor/ShelfFedCarrier.h"

#include "game/floor/FloorGoods.h"
#include "game/floor/FloorLedger.h"
#include "game/floor/Shelf.h"

void ShelfFedCarrier::OnEnable() {
    // The first start waits for Start, once the whole scene (and its navigation mesh) exists.
    if (started_) TryToWork();
}

void ShelfFedCarrier::Start() {
    started_ = true;
    TryToWork();
}

void ShelfFedCarrier::TryToWork() {
    MoveTo(StopPosition(StartPoint), [this] { Wait(); });
}

bool ShelfFedCarrier::CanTake() const {
    return shelf && !shelf->IsNull && shelf->GetResourcesNum(TakesKind()) > 0;
}

engine::Routine ShelfFedCarrier::IWait() {
    while (!CanTake()) co_await engine::NextFrame{};
    engine::Transform* good = shelf->Remove(TakesKind());
    if (FloorLedger* ledger = FloorGoods::Ledger()) ledger->Moved(TakesKind());
    Add(good);
    co_await engine::WaitForSeconds{DefaultTime};
    // The pick-up is due at this same moment: it completes first, then the walk takes over.
    while (!m_Goods) co_await engine::NextFrame{};
    MoveTo(StopPosition(EndPoint),
           [this] { Remove([this](engine::Transform* carried) { PutDown(carried); }); });
}
