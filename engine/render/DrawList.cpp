#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh || !item.material) return;
    items_.push_back(item);
}

const std::vector<DrawBatch>& DrawList::Sort() {
    // Sort by pass, then material, then mesh, keeping submission order for equal keys;
    // shader names order the materials first because switching programs costs the most.
    // The keys are read once per item and the items sorted by index, then moved once: the
    // items are large, and the sort runs every frame.
    keys_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Material& m = *items_[i].material;
        keys_.push_back({m.pass(), &m.shader(), m.BatchKey(), items_[i].mesh.id,
                         static_cast<std::uint32_t>(i)});
    }
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        // Equal batch keys mean equal shaders; only different ones need the names.
        if (a.batch != b.batch) {
            const int order = a.shader->compare(*b.shader);
            if (order != 0) return order < 0;
            return a.batch < b.batch;
        }
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.index < b.index;
    });
    sorted_.clear();
    for (const SortKey& k : keys_) sorted_.push_back(items_[k.index]);
    items_.swap(sorted_);
    batches_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!batches_.empty()) {
            DrawBatch& last = batches_.back();
            const DrawItem& head = items_[last.first];
            if (head.mesh == items_[i].mesh && head.material->SameBatch(*items_[i].material)) {
                ++last.count;
                continue;
            }
        }
        batches_.push_back({i, 1});
    }
    return batches_;
}

}  // namespace engine
