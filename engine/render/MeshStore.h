// The meshes of a run, by handle and by name. The store keeps the geometry in main memory; each
// render device uploads a mesh to its own buffers the first time it draws it (and again after
// Replace), so meshes can be made before any device exists and headless runs need none.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/MeshData.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class MeshStore {
public:
    static MeshStore& Get();

    MeshHandle Add(MeshData data, std::string name = {});
    // Swaps the geometry behind `handle`; devices upload it again.
    void Replace(MeshHandle handle, MeshData data);
    // The mesh registered under `name`, or none.
    MeshHandle Find(const std::string& name) const;

    const MeshData* Data(MeshHandle handle) const;
    // Bumped by Replace; devices compare it with the version they uploaded.
    unsigned Version(MeshHandle handle) const;
    std::size_t size() const { return meshes_.size(); }

    // Forgets every mesh (tests; devices drop their copies when they see the store shrink).
    void Clear();
    // Bumped by Clear, so a device knows its uploads belong to an older store.
    unsigned generation() const { return generation_; }

private:
    struct Entry {
        MeshData data;
        unsigned version = 1;
    };
    std::vector<Entry> meshes_;  // handle id - 1
    std::unordered_map<std::string, MeshHandle> byName_;
    unsigned generation_ = 1;
};

}  // namespace engine
