// Marks on the floor where a line stands still: over a full shelf whose machine waits for room
// ("Full!", and, when nothing takes from the shelf yet, the unlock that would: "Unlock Print
// Area A!"), and over each warehouse while all of them are full. BaseWorld adds it once the floor
// is bound. It looks at the few machines once a frame and changes a mark only when what it says
// changes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/floor/StallHint.h"

namespace engine {
class SceneObject;
class TextMesh;
}  // namespace engine

class BaseWorld;

class StallMarks : public engine::Component {
public:
    // Heights of the marks above a shelf's and a warehouse's origin, in metres.
    static constexpr float kShelfMarkHeight = 3.2f;
    static constexpr float kWarehouseMarkHeight = 3.8f;

    // Watches the shelves and warehouses of `world`; a mark's object is made the first time it
    // shows, so a floor that never stalls has none.
    void Bind(BaseWorld& world);
    // What the mark over shelf `index` (or warehouse `index`) shows; empty while hidden.
    std::string ShelfMark(std::size_t index) const;
    std::string WarehouseMark(std::size_t index) const;

protected:
    void LateUpdate() override;

private:
    struct Mark {
        engine::SceneObject* holder = nullptr;
        float height = 0;
        engine::SceneObject* object = nullptr;
        engine::TextMesh* text = nullptr;
        StallHint shown;
    };
    static void MakeObject(Mark& mark);
    static void Show(Mark& mark, const StallHint& hint);
    static std::string MarkOf(const std::vector<Mark>& marks, std::size_t index);

    BaseWorld* world_ = nullptr;
    std::vector<Mark> shelfMarks_;
    std::vector<Mark> warehouseMarks_;
};
