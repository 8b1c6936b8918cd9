/*
 * Stores meshes in a vector that only Clear shrinks, so a handle stays good until then, and a
 * version per mesh tells devices when to upload again.
 */
#include "engine/render/MeshStore.h"

namespace engine {

MeshStore& MeshStore::Get() {
    static MeshStore store;
    return store;
}

MeshHandle MeshStore::Add(MeshData data, std::string name) {
    meshes_.push_back({std::move(data), 1});
    // Taken after the push, so the first mesh gets id 1 and 0 stays "none".
    const MeshHandle handle{static_cast<std::uint32_t>(meshes_.size())};
    // A repeated name moves to the newer mesh; the older one stays reachable by handle.
    if (!name.empty()) byName_[std::move(name)] = handle;
    return handle;
}

void MeshStore::Replace(MeshHandle handle, MeshData data) {
    if (!handle || handle.id > meshes_.size()) return;
    Entry& e = meshes_[handle.id - 1];
    e.data = std::move(data);
    ++e.version;
}

MeshHandle MeshStore::Find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? MeshHandle{} : it->second;
}

const MeshData* MeshStore::Data(MeshHandle handle) const {
    if (!handle || handle.id > meshes_.size()) return nullptr;
    // Points into the vector, so a later Add may invalidate it.
    return &meshes_[handle.id - 1].data;
}

unsigned MeshStore::Version(MeshHandle handle) const {
    if (!handle || handle.id > meshes_.size()) return 0;
    return meshes_[handle.id - 1].version;
}

void MeshStore::Clear() {
    meshes_.clear();
    byName_.clear();
    // Ids restart at 1 after this, so an old id can match a new mesh; the generation tells them
    // apart.
    ++generation_;
}

}  // namespace engine
