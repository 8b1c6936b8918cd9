/*
 * Keeps a floating text over each shelf and warehouse in step with the state of the floor. Bind
 * makes one record per holder in the world's order, and LateUpdate then works out a StallHint for
 * each record and passes it to Show, which creates, rewrites or hides the text. Shelf records are
 * matched to the world's shelves by index alone, so Bind has to run again if that list is
 * reordered. Before the first Bind, LateUpdate does nothing.
 */
#include "game/floor/StallMarks.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "game/floor/BaseArea.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/Shelf.h"
#include "game/floor/Warehouse.h"
#include "game/ui/UITip.h"

namespace {

const glm::vec4 kMarkColor{1.0f, 0.32f, 0.24f, 1.0f};
const glm::vec4 kMarkOutline{0.25f, 0.03f, 0.02f, 0.9f};
constexpr float kMarkSize = 0.8f;

}  // namespace

void StallMarks::Bind(BaseWorld& world) {
    world_ = &world;
    shelfMarks_.clear();
    warehouseMarks_.clear();
    for (Shelf* shelf : world.shelfs) {
        Mark& mark = shelfMarks_.emplace_back();
        mark.holder = &shelf->sceneObject();
        mark.height = kShelfMarkHeight;
    }
    for (Warehouse* warehouse : world.warehouses) {
        Mark& mark = warehouseMarks_.emplace_back();
        mark.holder = &warehouse->sceneObject();
        mark.height = kWarehouseMarkHeight;
    }
}

void StallMarks::MakeObject(Mark& mark) {
    mark.object = engine::SceneObject::Create("StallMark", mark.holder);
    mark.object->transform().localPosition = {0.0f, mark.height, 0.0f};
    mark.text = mark.object->AddComponent<engine::TextMesh>();
    mark.text->size = kMarkSize;
    mark.text->color = kMarkColor;
    mark.text->outlineColor = kMarkOutline;
}

void StallMarks::Show(Mark& mark, const StallHint& hint) {
    // The comparison covers the area to unlock as well as the kind, so a different area rewrites
    // the text. A fresh record already holds None, so an idle mark leaves here without an object.
    if (mark.shown == hint) return;
    mark.shown = hint;
    if (hint.kind == StallHint::Kind::None) {
        if (mark.object) mark.object->SetActive(false);
        return;
    }
    if (!mark.object) MakeObject(mark);
    mark.object->SetActive(true);
    std::string text = Localized("StallFull");
    // Full warehouses and slow carriers say so elsewhere (the order button, the machine panel);
    // a line that nothing takes from yet says here what would.
    if (hint.kind == StallHint::Kind::UnlockArea) {
        text += '\n';
        text += hint.Text();
    }
    mark.text->SetText(text);
}

void StallMarks::LateUpdate() {
    if (!world_) return;
    for (std::size_t i = 0; i < shelfMarks_.size() && i < world_->shelfs.size(); ++i) {
        StallHint hint;
        // Several machines may share a shelf; the first one in area order with a hint decides the
        // text.
        for (const BaseArea* area : world_->Areas) {
            if (area->shelf != world_->shelfs[i]) continue;
            hint = StallHint::Of(*world_, *area);
            if (hint.kind != StallHint::Kind::None) break;
        }
        Show(shelfMarks_[i], hint);
    }
    const bool allFull = !world_->warehouses.empty() && world_->IsAllWarehouseFull();
    // Show adds a second line for UnlockArea only, so ShelfFull gives a warehouse the plain text.
    const StallHint full{allFull ? StallHint::Kind::ShelfFull : StallHint::Kind::None};
    for (Mark& mark : warehouseMarks_) Show(mark, full);
}

std::string StallMarks::MarkOf(const std::vector<Mark>& marks, std::size_t index) {
    // Any kind but None has been through Show, which made the text object, so the pointer is set
    // below.
    if (index >= marks.size() || marks[index].shown.kind == StallHint::Kind::None) return {};
    return marks[index].text->text();
}

std::string StallMarks::ShelfMark(std::size_t index) const {
    return MarkOf(shelfMarks_, index);
}

std::string StallMarks::WarehouseMark(std::size_t index) const {
    return MarkOf(warehouseMarks_, index);
}
