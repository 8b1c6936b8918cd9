#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Add(const DrawItem& item) {
    if (!item.mesh || !item.material) return;
    items_.push_back(item);
}

const std::vector<DrawBatch>& DrawList::Sort() {
    // Sort by pass, then material, then mesh, keeping submission order for equal keys (stable);
    // shader names order the materials first because switching programs costs the most.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        const RenderPass pa = a.material->pass(), pb = b.material->pass();
        if (pa != pb) return pa < pb;
        if (a.material->shader() != b.material->shader()) {
            return a.material->shader() < b.material->shader();
        }
        const std::uint64_t ka = a.material->BatchKey(), kb = b.material->BatchKey();
        if (ka != kb) return ka < kb;
        return a.mesh.id < b.mesh.id;
    });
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
