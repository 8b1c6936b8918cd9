// The navigation server on Recast (mesh build), Detour (queries) and DetourCrowd (agents).
#include "engine/nav/NavWorld.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// BakeMesh stores this flag in the polygons and the query filter set in Load asks for it. It is
// part of the baked data, so changing it makes existing bakes unusable to the filter.
constexpr unsigned short kWalkableFlag = 1;
// Detour stores at most six vertices per polygon, so this cannot be raised.
constexpr int kMaxVertsPerPoly = 6;
// The node budget of one path search. A search that runs out still gives a path part of the way,
// which PlanPath marks as partial.
constexpr int kQueryNodes = 2048;
// Half the side of the box searched around a target, so a destination may lie up to 2 units from
// the mesh along each axis.
constexpr float kDestinationSearch = 2.0f;
constexpr int kMaxPathPolys = 256;
// A crowd agent this close to its destination and this slow has arrived and leaves the crowd.
constexpr float kCrowdArrival = 0.05f;
constexpr float kAtRest = 0.02f;

// Lets unique_ptr release Recast and Detour objects with the library's matching free function. The
// build depends on it: when Check throws midway, the stages already allocated are freed.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

void Check(bool ok, const char* stage) {
    if (!ok) throw std::runtime_error(std::string("navigation mesh build failed at ") + stage);
}

glm::vec3 Vec(const float* p) {
    return {p[0], p[1], p[2]};
}

glm::vec3 Corner(const NavSolidBox& box, int i) {
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    return box.center + box.rotation * (sign * box.halfExtents);
}

// Starts from reversed extremes so that the first point sets both ends. Without a single vertex or
// box they would stay reversed, which is why BakeMesh turns empty geometry away first.
void Bounds(const NavGeometry& geometry, float* bmin, float* bmax) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    const auto& v = geometry.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        low = glm::min(low, Vec(&v[i]));
        high = glm::max(high, Vec(&v[i]));
    }
    for (const NavSolidBox& box : geometry.SolidBoxes()) {
        for (int i = 0; i < 8; ++i) {
            low = glm::min(low, Corner(box, i));
            high = glm::max(high, Corner(box, i));
        }
    }
    for (int k = 0; k < 3; ++k) {
        bmin[k] = low[k];
        bmax[k] = high[k];
    }
}

// Fills every column whose centre passes through the box with one blocked span, from where the
// vertical line enters the box to where it leaves.
bool RasteriseSolid(rcContext& ctx, const NavSolidBox& box, rcHeightfield& hf) {
    // In the box's own frame its faces lie on the axes, so a rotated box needs no more than a
    // comparison per axis.
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 up = toLocal * glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        low = glm::min(low, Corner(box, i));
        high = glm::max(high, Corner(box, i));
    }
    // The cells under the box's bounding rectangle, clamped to the field. A low edge 1.0 from the
    // field's border with cells of 0.3 starts at cell 3. Cells in the rectangle but beside a
    // rotated box are dropped by the test below.
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x - hf.bmin[0]) / hf.cs)));
    const int x1 =
        std::min(hf.width - 1, static_cast<int>(std::floor((high.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((low.z - hf.bmin[2]) / hf.cs)));
    const int z1 =
        std::min(hf.height - 1, static_cast<int>(std::floor((high.z - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // The line starts at world height 0 and `up` has length 1, so a distance along it is
            // also a world height; enter and leave can be compared with the field's bottom
            // directly.
            const glm::vec3 column(hf.bmin[0] + (x + 0.5f) * hf.cs, 0.0f,
                                   hf.bmin[2] + (z + 0.5f) * hf.cs);
            const glm::vec3 origin = toLocal * (column - box.center);
            float enter = std::numeric_limits<float>::lowest();
            float leave = std::numeric_limits<float>::max();
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                // The line runs parallel to this pair of faces, so dividing by up[k] would blow
                // up. It lies between them along its whole length or not at all.
                if (std::abs(up[k]) < 1e-6f) {
                    inside = std::abs(origin[k]) <= box.halfExtents[k];
                    continue;
                }
                float t0 = (-box.halfExtents[k] - origin[k]) / up[k];
                float t1 = (box.halfExtents[k] - origin[k]) / up[k];
                // Where the line runs against the axis it meets the far face first; swapping keeps
                // t0 as the entry.
                if (t0 > t1) std::swap(t0, t1);
                enter = std::max(enter, t0);
                // The line is in the box while it is between all three pairs of faces: from the
                // latest entry to the earliest exit. An entry past the exit means it misses.
                leave = std::min(leave, t1);
                inside = enter <= leave;
            }
            if (!inside) continue;
            // Rounded outwards so partly filled cells count as blocked: with cells 0.2 high, a box
            // from 0.25 to 1.05 above the field's bottom fills cells 1 up to 6.
            const float bottom = std::floor((enter - hf.bmin[1]) / hf.ch);
            const float top = std::ceil((leave - hf.bmin[1]) / hf.ch);
            const int smin = std::clamp(static_cast<int>(bottom), 0, RC_SPAN_MAX_HEIGHT - 1);
            // A box thinner than a cell still blocks one. As smin is at most one below the limit,
            // the lower bound of this clamp cannot pass the upper.
            const int smax = std::clamp(static_cast<int>(top), smin + 1, RC_SPAN_MAX_HEIGHT);
            // The last argument is Recast's merge threshold in cells. A floor whose top is within
            // one cell of the obstacle's top stays walkable after merging; under a taller obstacle
            // the null area stands.
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                           static_cast<unsigned short>(smax), RC_NULL_AREA, 1)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// What belongs to one loaded mesh, replaced as a whole by Load. Members are destroyed in reverse
// order, so the crowd and the query go before the navMesh they point into; keep navMesh first.
struct NavWorld::Mesh {
    Owned<dtNavMesh, dtFreeNavMesh> navMesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    Owned<dtCrowd, dtFreeCrowd> crowd;
    // The mesh data as built (Detour links the tile's copy in place as it adds it).
    std::vector<unsigned char> data;
    dtQueryFilter filter;
    glm::vec3 placementExtents{1.0f};  // how near the mesh an agent must stand to be on it
    int polygons = 0;
    // Shared by all agents, as paths are planned one at a time; its contents mean nothing once
    // PlanPath returns.
    std::array<dtPolyRef, kMaxPathPolys> pathPolys{};  // scratch for planning
};

// A slot that is reused after its agent is removed. params.avoidOthers decides which group of
// fields moves the agent: the crowd fields through StepCrowd, or the corners through FollowPath.
// Position, velocity and the destination state serve both.
struct NavWorld::Agent {
    // Must match the generation in a handle for the handle to reach this slot.
    std::uint32_t generation = 1;
    bool alive = false;
    bool onMesh = false;
    bool moved = false;  // by the last Update
    NavAgentParams params;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    bool stopped = false;
    bool hasDestination = false;
    // Set when there is nothing left to walk, including when no path was found. hasDestination
    // stays true, so the two together mean a finished walk.
    bool arrived = false;
    // A polygon of the current mesh. It means nothing on another one, so Load drops destinations.
    dtPolyRef destinationRef = 0;
    glm::vec3 destination{0.0f};

    // In the crowd: its index there, and the crowd's last two positions to blend between.
    int crowdIndex = -1;
    glm::vec3 crowdFrom{0.0f}, crowdTo{0.0f};

    // Alone: the corners of the straight path, walked at `pace` along the line.
    std::array<glm::vec3, NavWorld::kMaxCorners> corners{};
    int cornerCount = 0;
    int nextCorner = 0;
    float remaining = 0.0f;  // path length from corners[nextCorner] to the last corner
    bool partial = false;    // the path stops short (corner buffer full): plan again at its end
    // The speed along the path as a single number; `velocity` is derived from it and the heading.
    float pace = 0.0f;
};

NavWorld::NavWorld() = default;

NavWorld::~NavWorld() = default;

void NavWorld::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    // A fresh build goes through the same bytes as a stored bake, so both end up with the same
    // kind of mesh. If either step throws, the mesh in use stays.
    Load(BakeMesh(geometry, settings), settings);
}

// Turns the input into Detour tile data: surfaces and solids become columns of voxels, these are
// filtered and shrunk by the agent radius, split into regions, outlined and cut into polygons. The
// world's own state is not touched, so the result can be stored as well as loaded.
std::vector<unsigned char> NavWorld::BakeMesh(const NavGeometry& geometry,
                                              const NavBuildSettings& settings) {
    if (geometry.Empty()) throw std::runtime_error("navigation mesh: the geometry is empty");
    const float* verts = geometry.Vertices().data();  // null when there are only solids
    const int vertCount = static_cast<int>(geometry.Vertices().size() / 3);
    const int* tris = geometry.Indices().data();
    const int triCount = static_cast<int>(geometry.Indices().size() / 3);

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    // Sizes become whole cells, rounded to the cautious side: height and radius up, climb down.
    // With cells 0.2 high, a height of 1.9 becomes 10 cells and a climb of 0.5 becomes 2, so the
    // mesh allows a step of 0.4.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes count cells of the ground grid: isolated patches under 64 cells are dropped,
    // and regions under 400 are merged into neighbours where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    // The grid size follows from the bounds and the cell size, so these two calls keep their order
    // and come before the field is allocated.
    Bounds(geometry, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // `false` switches off Recast's log and timers; a failure is reported by the stage name given
    // to Check.
    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    Check(solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch),
          "the height field");

    // Walkable faces get their area from their slope; obstacles stay null so that a merged span
    // (floor under an obstacle) takes the obstacle's area and is cut out of the mesh.
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    const auto& kinds = geometry.Areas();
    // For a surface tilted by some angle, the upward part of its unit normal is the cosine of that
    // angle. A limit of 45 degrees gives 0.707: a slope of 30 degrees (0.866) passes, while a wall
    // (0) and a ceiling (-1) do not.
    const float walkableCos = std::cos(glm::radians(cfg.walkableSlopeAngle));
    for (int t = 0; t < triCount; ++t) {
        if (kinds[t] != NavArea::Walkable) continue;
        const glm::vec3 a = Vec(verts + 3 * tris[3 * t]);
        const glm::vec3 b = Vec(verts + 3 * tris[3 * t + 1]);
        const glm::vec3 c = Vec(verts + 3 * tris[3 * t + 2]);
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        // A triangle without area has no normal; the length test leaves it null and avoids
        // dividing by zero.
        if (len > 0.0f && n.y / len > walkableCos) areas[t] = RC_WALKABLE_AREA;
    }
    // With solids alone there are no triangles and the vertex pointer may be null, so the call is
    // skipped.
    if (triCount > 0) {
        Check(rcRasterizeTriangles(&ctx, verts, vertCount, tris, areas.data(), triCount, *solid,
                                   cfg.walkableClimb),
              "rasterising");
    }
    // Solids must follow the triangles. A span added later that rises above the one it merges with
    // keeps its own area, so the obstacle blocks the floor; floor added onto a taller obstacle
    // would make the merged span walkable.
    for (const NavSolidBox& box : geometry.SolidBoxes()) {
        Check(RasteriseSolid(ctx, box, *solid), "rasterising an obstacle");
    }
    // The order counts: the first filter can turn low steps walkable, and the next two then remove
    // ledges and places without enough headroom from the result.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    Check(
        chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
        "the compact height field");
    // The compact field replaces it, so its memory is returned before the later stages allocate
    // theirs.
    solid.reset();
    // Moves the edge of the mesh in by the agent's radius. Paths can then treat an agent as a
    // point: its centre may follow the very edge while its body keeps clear of the wall.
    Check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "eroding by the agent radius");
    // rcBuildRegions grows its regions from these distances, so this has to come first.
    Check(rcBuildDistanceField(&ctx, *chf), "the distance field");
    Check(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea), "the regions");

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Check(contours &&
              rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
          "the contours");
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    Check(poly && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly), "the polygons");
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    Check(detail && rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail),
          "the detail mesh");
    // Tested before the Detour step, which would fail on zero polygons with a far less helpful
    // message.
    if (poly->npolys == 0) {
        throw std::runtime_error(
            "navigation mesh: nothing is walkable (no upward floor wide enough for the agent)");
    }
    for (int i = 0; i < poly->npolys; ++i) {
        // Detour's filter looks at flags, not at Recast's areas. A polygon left with 0 matches no
        // include mask and is closed to queries.
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets Detour find polygons in a box without testing every one, which helps the
    // nearest-polygon searches used throughout this class.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    Check(dtCreateNavMeshData(&params, &data, &dataSize), "the Detour mesh data");
    // Copied into a vector so that callers own plain bytes; Detour's buffer has to go back through
    // dtFree.
    std::vector<unsigned char> out(data, data + dataSize);
    dtFree(data);
    return out;
}

// Assembles a complete mesh, query and crowd on the side and swaps them in at the end, then puts
// the living agents on the new mesh. The bytes may come from BakeMesh or from a stored bake.
void NavWorld::Load(const std::vector<unsigned char>& meshData, const NavBuildSettings& settings) {
    // Detour reads the header before it checks anything: too short to hold one is no mesh.
    Check(meshData.size() >= sizeof(dtMeshHeader) &&
              reinterpret_cast<const dtMeshHeader*>(meshData.data())->magic == DT_NAVMESH_MAGIC,
          "the Detour mesh data");
    const auto size = static_cast<int>(meshData.size());
    // The tile will own this copy and release it with dtFree (DT_TILE_FREE_DATA), so it has to
    // come from dtAlloc and cannot be the caller's vector.
    auto* data = static_cast<unsigned char*>(dtAlloc(std::max(size, 1), DT_ALLOC_PERM));
    Check(data != nullptr, "the Detour mesh data");
    std::copy(meshData.begin(), meshData.end(), data);
    auto mesh = std::make_unique<Mesh>();
    mesh->navMesh.reset(dtAllocNavMesh());
    if (!mesh->navMesh || dtStatusFailed(mesh->navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        // Ownership passes on a successful init; until then the buffer has to be freed here.
        dtFree(data);
        Check(false, "the Detour mesh");
    }
    // The public getTile is the const one, hence the cast. A mesh initialised from a single block
    // of data has that one tile, at index 0.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh->navMesh.get())->getTile(0);
    Check(tile && tile->header, "the Detour mesh");
    mesh->data = meshData;
    mesh->query.reset(dtAllocNavMeshQuery());
    Check(mesh->query && dtStatusSucceed(mesh->query->init(mesh->navMesh.get(), kQueryNodes)),
          "the mesh query");
    mesh->crowd.reset(dtAllocCrowd());
    // The minimum keeps a radius of 0 from giving the crowd's neighbour grid a cell size of 0.
    const float crowdRadius = std::max(settings.agentRadius, 0.1f);
    Check(mesh->crowd &&
              mesh->crowd->init(std::max(settings.maxAgents, 1), crowdRadius, mesh->navMesh.get()),
          "the crowd");
    // Set 0 is the one JoinCrowd selects for its agents, so this change reaches every member of
    // the crowd.
    dtObstacleAvoidanceParams avoidance = *mesh->crowd->getObstacleAvoidanceParams(0);
    // Fewer velocity samples than the library's default (7 x 2 x 5): enough to pass each other
    // on an open floor, at about a quarter of the cost.
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    mesh->crowd->setObstacleAvoidanceParams(0, &avoidance);
    mesh->filter.setIncludeFlags(kWalkableFlag);
    mesh->polygons = tile->header->polyCount;

    const float placement = std::max(settings.agentRadius, 0.1f);
    // Half sizes of the search box around an agent: a radius of 0.5 gives 1.0 sideways and 0.75 up
    // and down. The smaller height makes it less likely to catch another storey.
    mesh->placementExtents = glm::vec3(2.0f * placement, 1.5f * placement, 2.0f * placement);

    // The checks are all above this line, so a load that fails one leaves the old mesh and its
    // agents as they were.
    mesh_ = std::move(mesh);
    settings_ = settings;
    crowdCarry_ = 0;
    crowdMembers_ = 0;
    for (Agent& agent : agents_) {
        if (!agent.alive) continue;
        // The old crowd is gone, and its indices with it. LeaveCrowd must not be used here: it
        // would remove a stranger's index from the new crowd and push the member count below zero.
        agent.crowdIndex = -1;
        agent.hasDestination = false;
        Place(agent, agent.position);
    }
}

// Takes the mesh away but keeps the agents: their handles stay valid and their positions remain,
// so a later Load can place them again.
void NavWorld::Clear() {
    for (Agent& agent : agents_) {
        agent.crowdIndex = -1;
        agent.onMesh = false;
        agent.hasDestination = false;
        agent.cornerCount = 0;
        agent.velocity = glm::vec3(0.0f);
        agent.pace = 0.0f;
    }
    crowdMembers_ = 0;
    mesh_.reset();
}

std::vector<unsigned char> NavWorld::MeshData() const {
    return mesh_ ? mesh_->data : std::vector<unsigned char>{};
}

bool NavWorld::HasMesh() const {
    return mesh_ != nullptr;
}

int NavWorld::PolygonCount() const {
    return mesh_ ? mesh_->polygons : 0;
}

std::optional<glm::vec3> NavWorld::SamplePosition(glm::vec3 point, float maxDistance) const {
    if (!mesh_) return std::nullopt;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status =
        mesh_->query->findNearestPoly(&point.x, extents, &mesh_->filter, &ref, nearest);
    // A search that finds nothing still reports success, with ref 0 and `nearest` not set, so both
    // are tested.
    if (dtStatusFailed(status) || ref == 0) return std::nullopt;
    const glm::vec3 found = Vec(nearest);
    // The search covers a box, whose corners lie farther away than maxDistance. For a distance of
    // 1, a point offset by (0.9, 0, 0.9) is in the box but 1.27 away, and is refused.
    if (glm::length(found - point) > maxDistance) return std::nullopt;
    return found;
}

NavAgentHandle NavWorld::AddAgent(glm::vec3 position, const NavAgentParams& params) {
    std::uint32_t index;
    if (!freeAgents_.empty()) {
        index = freeAgents_.back();
        freeAgents_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(agents_.size());
        agents_.emplace_back();
    }
    Agent& agent = agents_[index];
    // The slot is reset except for its generation; starting that again at 1 could bring old
    // handles to this slot back to life.
    const std::uint32_t generation = agent.generation;
    agent = Agent{};
    agent.generation = generation;
    agent.alive = true;
    agent.params = params;
    // An agent too far from the mesh still gets a valid handle; it just does not count as on the
    // mesh.
    Place(agent, position);
    return NavAgentHandle(index, generation);
}

void NavWorld::RemoveAgent(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent) return;
    LeaveCrowd(*agent);
    agent->alive = false;
    agent->onMesh = false;
    // Makes every copy of the handle stale: once the slot is at generation 2, a handle with
    // generation 1 no longer finds it. Wrapping round skips 0.
    ++agent->generation;
    if (agent->generation == 0) agent->generation = 1;
    freeAgents_.push_back(handle.index_);
}

bool NavWorld::IsAlive(NavAgentHandle handle) const {
    return Find(handle) != nullptr;
}

bool NavWorld::IsOnMesh(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->onMesh && mesh_;
}

bool NavWorld::SetDestination(NavAgentHandle handle, glm::vec3 target) {
    Agent* agent = Find(handle);
    // IsOnMesh is also false without a mesh, so the query below has one to work on.
    if (!agent || !IsOnMesh(handle)) return false;
    const float extents[3] = {kDestinationSearch, kDestinationSearch, kDestinationSearch};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status =
        mesh_->query->findNearestPoly(&target.x, extents, &mesh_->filter, &ref, nearest);
    if (dtStatusFailed(status) || ref == 0) return false;
    agent->hasDestination = true;
    // Without this, an agent that finished an earlier walk would count as done and not set off.
    // `stopped` is left alone: a stopped agent keeps the new destination until Resume.
    agent->arrived = false;
    agent->destinationRef = ref;
    agent->destination = Vec(nearest);
    agent->cornerCount = 0;  // planned at the next Update, once, however often this is called
    RequestMove(*agent);
    return true;
}

void NavWorld::Stop(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent || agent->stopped) return;
    agent->stopped = true;
    // Tells a crowd member to brake. An agent on its own path needs no message, as FollowPath
    // reads `stopped` at the next Update.
    RequestMove(*agent);
}

void NavWorld::Resume(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent || !agent->stopped) return;
    agent->stopped = false;
    // An agent that came to rest while stopped has left the crowd; this lets it join again if it
    // still has somewhere to go.
    RequestMove(*agent);
}

bool NavWorld::IsStopped(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->stopped;
}

bool NavWorld::HasDestination(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->hasDestination;
}

glm::vec3 NavWorld::Destination(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->hasDestination ? agent->destination : glm::vec3(0.0f);
}

void NavWorld::SetSpeed(NavAgentHandle handle, float speed) {
    Agent* agent = Find(handle);
    if (!agent) return;
    agent->params.speed = std::max(speed, 0.0f);
    // The crowd holds its own copy of the parameters and needs telling; FollowPath reads
    // params.speed afresh at every Update.
    ApplyParams(*agent);
}

float NavWorld::Speed(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent ? agent->params.speed : 0.0f;
}

bool NavWorld::Warp(NavAgentHandle handle, glm::vec3 position) {
    Agent* agent = Find(handle);
    if (!agent || !mesh_) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    // Tried before anything changes, so a refused warp leaves the agent walking as it was. Place
    // repeats the search to get the point.
    mesh_->query->findNearestPoly(&position.x, &mesh_->placementExtents.x, &mesh_->filter, &ref,
                                  nearest);
    if (ref == 0) return false;
    // Has to come before Place, which ends in RequestMove and would otherwise send the agent on to
    // its old destination.
    agent->hasDestination = false;
    Place(*agent, position);
    return true;
}

glm::vec3 NavWorld::Position(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent ? agent->position : glm::vec3(0.0f);
}

glm::vec3 NavWorld::Velocity(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent && agent->onMesh ? agent->velocity : glm::vec3(0.0f);
}

bool NavWorld::Moved(NavAgentHandle handle, glm::vec3& position, glm::vec3& velocity) const {
    const Agent* agent = Find(handle);
    if (!agent || !agent->moved) return false;
    position = agent->position;
    velocity = agent->velocity;
    return true;
}

void NavWorld::Update(float deltaTime) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!mesh_ || !(deltaTime > 0.0f)) return;
    for (Agent& agent : agents_) {
        // Cleared for all agents first; FollowPath sets it for agents on their own path and
        // StepCrowd for crowd members.
        agent.moved = false;
        if (agent.alive && agent.onMesh && !agent.params.avoidOthers) FollowPath(agent, deltaTime);
    }
    StepCrowd(deltaTime);
}

// Advances the crowd in steps of fixed length and shows its members between the last two steps, so
// their motion looks smooth at other frame rates. Members that have come to rest are taken out at
// the end.
void NavWorld::StepCrowd(float deltaTime) {
    if (crowdMembers_ == 0) {
        // Time that passed while the crowd was empty must not be owed to the next agent that
        // joins.
        crowdCarry_ = 0;
        return;
    }
    const double step = 1.0 / kCrowdRate;
    crowdCarry_ += deltaTime;
    // Steps owed, at most a few: a long frame is not caught up step by step.
    for (int steps = 0; crowdCarry_ >= step && steps < 4; ++steps) {
        crowdCarry_ -= step;
        mesh_->crowd->update(static_cast<float>(step), nullptr);
        for (Agent& agent : agents_) {
            if (!agent.alive || agent.crowdIndex < 0) continue;
            const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(agent.crowdIndex);
            // Moves the pair on by one step: the previous end becomes the new start. A member that
            // is not in the walking state keeps its last end and so stands still.
            agent.crowdFrom = agent.crowdTo;
            if (crowdAgent->state == DT_CROWDAGENT_STATE_WALKING) {
                agent.crowdTo = Vec(crowdAgent->npos);
            }
            agent.velocity = Vec(crowdAgent->vel);
        }
    }
    // Time still owed beyond one step is dropped, which also keeps the blend within 1. A frame
    // owing 6.5 steps runs 4, and the remaining 2.5 are cut to 1.
    crowdCarry_ = std::min(crowdCarry_, step);
    const float blend = static_cast<float>(crowdCarry_ / step);
    for (Agent& agent : agents_) {
        if (!agent.alive || agent.crowdIndex < 0) continue;
        const glm::vec3 before = agent.position;
        // The position shown trails the crowd by up to one step: with a quarter of a step carried
        // over, it lies a quarter of the way from crowdFrom to crowdTo.
        agent.position = glm::mix(agent.crowdFrom, agent.crowdTo, blend);
        agent.moved = agent.position != before;
        // Standing agents leave the crowd: at rest, and stopped, without a goal or at it.
        const bool atRest = glm::length(agent.velocity) < kAtRest &&
                            glm::length(agent.crowdTo - agent.crowdFrom) < kAtRest * 0.1f;
        const bool atGoal =
            agent.hasDestination && glm::length(agent.destination - agent.crowdTo) < kCrowdArrival;
        // A member that has just joined is at rest too, but it is neither stopped nor at its goal,
        // so it stays in.
        if (atRest && (agent.stopped || !agent.hasDestination || atGoal)) {
            // A stopped agent is not marked as arrived, so Resume still finds its walk unfinished.
            if (atGoal && !agent.stopped) agent.arrived = true;
            // No blending follows once it is out, so the agent takes the end position now.
            agent.position = agent.crowdTo;
            LeaveCrowd(agent);
        }
    }
}

// Finds the polygons leading to the destination, then pulls a straight line through them to get
// the corners. Any failure leaves cornerCount at 0, which FollowPath reads as nowhere to go.
void NavWorld::PlanPath(Agent& agent) {
    agent.cornerCount = 0;
    agent.nextCorner = 0;
    agent.remaining = 0.0f;
    agent.partial = false;
    dtNavMeshQuery& query = *mesh_->query;
    dtPolyRef startRef = 0;
    float start[3];
    query.findNearestPoly(&agent.position.x, &mesh_->placementExtents.x, &mesh_->filter, &startRef,
                          start);
    if (startRef == 0) return;
    int polyCount = 0;
    const dtStatus found =
        query.findPath(startRef, agent.destinationRef, start, &agent.destination.x, &mesh_->filter,
                       mesh_->pathPolys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return;
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    const dtStatus status =
        query.findStraightPath(start, &agent.destination.x, mesh_->pathPolys.data(), polyCount,
                               corners, nullptr, nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return;
    // A path cut short by a buffer or the search's node budget is planned on from its end; an
    // unreachable destination ends at the nearest reachable point, where the agent stops.
    const bool cut = dtStatusDetail(status, DT_BUFFER_TOO_SMALL) ||
                     dtStatusDetail(found, DT_BUFFER_TOO_SMALL) ||
                     dtStatusDetail(found, DT_OUT_OF_NODES);
    for (int i = 0; i < cornerCount; ++i) agent.corners[i] = Vec(corners + 3 * i);
    agent.cornerCount = cornerCount;
    agent.nextCorner = 1;  // corner 0 is where the agent stands
    // The first leg is left out because FollowPath measures it from the agent's current position.
    // With corners at 0, 3, 7 and 12 along a line, `remaining` is 4 + 5 = 9 and `length` is 12.
    for (int i = 1; i + 1 < cornerCount; ++i) {
        agent.remaining += glm::length(agent.corners[i + 1] - agent.corners[i]);
    }
    const float length =
        cornerCount > 1 ? glm::length(agent.corners[1] - agent.corners[0]) + agent.remaining : 0.0f;
    // A cut path that gains no ground is not marked: planning again from the same spot would give
    // the same result at every Update.
    agent.partial = cut && length > 1e-3f;
}

// Moves an agent that ignores the others along its corners: plans if needed, settles the speed for
// this frame, then spends the distance it allows. A stopped agent runs through here too, so that
// it brakes along its path and not on the spot.
void NavWorld::FollowPath(Agent& agent, float deltaTime) {
    const bool walking = agent.hasDestination && !agent.arrived && !agent.stopped;
    if (walking && agent.cornerCount == 0) {
        PlanPath(agent);
        if (agent.cornerCount == 0) agent.arrived = true;  // nowhere to go from here
    }
    float toEnd = 0.0f;
    if (agent.nextCorner < agent.cornerCount) {
        toEnd = glm::length(agent.corners[agent.nextCorner] - agent.position) + agent.remaining;
    }
    // Speed up to `speed`, and brake in time to stand still on the last corner.
    float wanted = 0.0f;
    if (walking && toEnd > 0.0f) {
        wanted = agent.params.speed;
        // The end of a partial path is not the destination, so the agent keeps its speed for the
        // next piece.
        if (!agent.partial) {
            // From v * v = 2 * a * d, the highest speed that can still be braked to zero over the
            // distance left. With acceleration 8, 1 unit left allows 4 and 0.25 left allows 2.
            wanted = std::min(wanted, std::sqrt(2.0f * agent.params.acceleration * toEnd));
        }
    }
    const float change = agent.params.acceleration * deltaTime;
    // Moves the pace towards `wanted` by at most `change`; min and max stop it there, so it does
    // not swing around the target.
    agent.pace = agent.pace < wanted ? std::min(wanted, agent.pace + change)
                                     : std::max(wanted, agent.pace - change);
    if (agent.pace <= 0.0f) {
        agent.pace = 0.0f;
        agent.velocity = glm::vec3(0.0f);
        // The agent already stood at the end of its path, so no movement will report the arrival.
        if (walking && agent.cornerCount > 0 && toEnd <= 0.0f) agent.arrived = true;
        return;
    }
    float travel = agent.pace * deltaTime;
    glm::vec3 heading(0.0f);
    const glm::vec3 from = agent.position;
    // One frame may pass several corners: with 0.5 to travel and a corner 0.2 away, the agent
    // turns there and goes 0.3 along the next leg.
    while (travel > 0.0f && agent.nextCorner < agent.cornerCount) {
        const glm::vec3 corner = agent.corners[agent.nextCorner];
        const glm::vec3 leg = corner - agent.position;
        const float length = glm::length(leg);
        // A leg of almost no length has no direction of its own; the heading before it is kept and
        // the division avoided.
        if (length > 1e-6f) heading = leg / length;
        if (travel < length) {
            agent.position += heading * travel;
            travel = 0.0f;
            break;
        }
        agent.position = corner;
        travel -= length;
        ++agent.nextCorner;
        if (agent.nextCorner < agent.cornerCount) {
            // The leg now being walked leaves `remaining`, because its length is measured from the
            // agent. The floor of 0 absorbs rounding.
            agent.remaining -= glm::length(agent.corners[agent.nextCorner] - corner);
            agent.remaining = std::max(agent.remaining, 0.0f);
        }
    }
    agent.moved = agent.position != from;
    agent.velocity = heading * agent.pace;
    if (agent.nextCorner >= agent.cornerCount) {
        if (agent.partial && walking) {
            // The pace is left as it is, so the agent passes from one piece to the next without
            // halting.
            agent.cornerCount = 0;  // plan the next piece at the next Update
        } else {
            agent.pace = 0.0f;
            agent.velocity = glm::vec3(0.0f);
            // An agent that coasts to the end while stopped is not marked here; after Resume the
            // test for a path already walked does it.
            if (walking) agent.arrived = true;
        }
    }
}

NavWorld::Agent* NavWorld::Find(NavAgentHandle handle) {
    // Null handles, slots that do not exist, removed agents and handles to a slot's former agent
    // all give null, and the public methods turn that into false, zero or no action.
    if (handle.IsNull() || handle.index_ >= agents_.size()) return nullptr;
    Agent& agent = agents_[handle.index_];
    return agent.alive && agent.generation == handle.generation_ ? &agent : nullptr;
}

const NavWorld::Agent* NavWorld::Find(NavAgentHandle handle) const {
    return const_cast<NavWorld*>(this)->Find(handle);
}

// Puts an agent down at rest, on the mesh if it is near enough. The callers have dropped the
// destination by then, and the corners go too, since they began at the old position.
void NavWorld::Place(Agent& agent, glm::vec3 position) {
    // The crowd keeps its own position for a member and would pull the agent back, so it has to
    // leave first.
    LeaveCrowd(agent);
    agent.position = position;
    agent.velocity = glm::vec3(0.0f);
    agent.pace = 0.0f;
    agent.cornerCount = 0;
    agent.arrived = false;
    agent.onMesh = false;
    // The position asked for is already stored, so a mesh loaded later can place the agent from
    // it.
    if (!mesh_) return;
    // The mesh point under an agent near the mesh is where it stands; one too far away is off
    // the mesh until warped.
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status = mesh_->query->findNearestPoly(&position.x, &mesh_->placementExtents.x,
                                                          &mesh_->filter, &ref, nearest);
    if (dtStatusFailed(status) || ref == 0) return;
    agent.onMesh = true;
    agent.position = Vec(nearest);
    RequestMove(agent);
}

void NavWorld::ApplyParams(Agent& agent) {
    if (!mesh_ || agent.crowdIndex < 0) return;
    // Starts from the crowd's current values so that the ranges and flags given by JoinCrowd
    // survive the update.
    dtCrowdAgentParams params = mesh_->crowd->getAgent(agent.crowdIndex)->params;
    params.radius = agent.params.radius;
    params.height = agent.params.height;
    params.maxAcceleration = agent.params.acceleration;
    params.maxSpeed = agent.params.speed;
    mesh_->crowd->updateAgentParameters(agent.crowdIndex, &params);
}

bool NavWorld::JoinCrowd(Agent& agent) {
    if (agent.crowdIndex >= 0) return true;
    dtCrowdAgentParams params{};
    params.radius = agent.params.radius;
    params.height = agent.params.height;
    params.maxAcceleration = agent.params.acceleration;
    params.maxSpeed = agent.params.speed;
    // Neighbours are looked for within 8 radii: avoidance only has to see who is close.
    params.collisionQueryRange = agent.params.radius * 8.0f;
    // In world units: a radius of 0.5 looks 15 units ahead for shortcuts, and 4 units around for
    // neighbours.
    params.pathOptimizationRange = agent.params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    // Filter 0 is the crowd's own, not mesh_->filter. Left at its defaults it accepts any flag,
    // and still refuses polygons that have none.
    params.queryFilterType = 0;
    const int index = mesh_->crowd->addAgent(&agent.position.x, &params);
    // The crowd has no free place: Load gave it settings.maxAgents of them, and at least one.
    if (index < 0) return false;
    const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(index);
    // The crowd accepts an agent it cannot put on the mesh but marks it invalid; its place is
    // given back.
    if (crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) {
        mesh_->crowd->removeAgent(index);
        return false;
    }
    agent.crowdIndex = index;
    agent.position = Vec(crowdAgent->npos);
    // Both ends of the blend start where the agent stands, so it does not jump before the first
    // step.
    agent.crowdFrom = agent.crowdTo = agent.position;
    ++crowdMembers_;
    return true;
}

// Does nothing for an agent outside the crowd, so callers need not ask first. The count has to
// match the agents with a crowdIndex, because StepCrowd skips its work when it reaches 0.
void NavWorld::LeaveCrowd(Agent& agent) {
    if (agent.crowdIndex < 0) return;
    if (mesh_) mesh_->crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
    agent.velocity = glm::vec3(0.0f);
    --crowdMembers_;
}

// Passes the agent's state on to the crowd, so it is called after a change to the destination or
// to `stopped`. Agents on their own path return at once, because FollowPath reads that state
// itself.
void NavWorld::RequestMove(Agent& agent) {
    if (!mesh_ || !agent.onMesh || !agent.params.avoidOthers) return;
    const bool going = agent.hasDestination && !agent.stopped && !agent.arrived;
    if (agent.crowdIndex < 0) {
        // A standing agent is not in the crowd; it joins when it has somewhere to go.
        if (!going || !JoinCrowd(agent)) return;
    }
    if (!going) {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        // Braking happens inside the crowd, so the agent stays a member for now; StepCrowd takes
        // it out once it is at rest.
        mesh_->crowd->requestMoveVelocity(agent.crowdIndex, zero);
        return;
    }
    mesh_->crowd->requestMoveTarget(agent.crowdIndex, agent.destinationRef, &agent.destination.x);
}

}  // namespace engine
