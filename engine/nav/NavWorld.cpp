// The navigation server on Recast (mesh build), Detour (queries) and DetourCrowd (agents).
#include "engine/nav/NavWorld.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 2048;
constexpr float kDestinationSearch = 2.0f;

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
    const glm::quat toLocal = glm::inverse(box.rotation);
    const glm::vec3 up = toLocal * glm::vec3(0.0f, 1.0f, 0.0f);
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        low = glm::min(low, Corner(box, i));
        high = glm::max(high, Corner(box, i));
    }
    const int x0 = std::max(0, static_cast<int>(std::floor((low.x - hf.bmin[0]) / hf.cs)));
    const int x1 =
        std::min(hf.width - 1, static_cast<int>(std::floor((high.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((low.z - hf.bmin[2]) / hf.cs)));
    const int z1 =
        std::min(hf.height - 1, static_cast<int>(std::floor((high.z - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec3 column(hf.bmin[0] + (x + 0.5f) * hf.cs, 0.0f,
                                   hf.bmin[2] + (z + 0.5f) * hf.cs);
            const glm::vec3 origin = toLocal * (column - box.center);
            float enter = std::numeric_limits<float>::lowest();
            float leave = std::numeric_limits<float>::max();
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                if (std::abs(up[k]) < 1e-6f) {
                    inside = std::abs(origin[k]) <= box.halfExtents[k];
                    continue;
                }
                float t0 = (-box.halfExtents[k] - origin[k]) / up[k];
                float t1 = (box.halfExtents[k] - origin[k]) / up[k];
                if (t0 > t1) std::swap(t0, t1);
                enter = std::max(enter, t0);
                leave = std::min(leave, t1);
                inside = enter <= leave;
            }
            if (!inside) continue;
            const float bottom = std::floor((enter - hf.bmin[1]) / hf.ch);
            const float top = std::ceil((leave - hf.bmin[1]) / hf.ch);
            const int smin = std::clamp(static_cast<int>(bottom), 0, RC_SPAN_MAX_HEIGHT - 1);
            const int smax = std::clamp(static_cast<int>(top), smin + 1, RC_SPAN_MAX_HEIGHT);
            if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                           static_cast<unsigned short>(smax), RC_NULL_AREA, 1)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

struct NavWorld::Mesh {
    Owned<dtNavMesh, dtFreeNavMesh> navMesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    Owned<dtCrowd, dtFreeCrowd> crowd;
    dtQueryFilter filter;
    int polygons = 0;
};

struct NavWorld::Agent {
    std::uint32_t generation = 1;
    bool alive = false;
    int crowdIndex = -1;
    NavAgentParams params;
    glm::vec3 position{0.0f};
    bool stopped = false;
    bool hasDestination = false;
    dtPolyRef destinationRef = 0;
    glm::vec3 destination{0.0f};
};

NavWorld::NavWorld() = default;

NavWorld::~NavWorld() = default;

void NavWorld::Build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    if (geometry.Empty()) throw std::runtime_error("navigation mesh: the geometry is empty");
    const float* verts = geometry.Vertices().data();  // null when there are only solids
    const int vertCount = static_cast<int>(geometry.Vertices().size() / 3);
    const int* tris = geometry.Indices().data();
    const int triCount = static_cast<int>(geometry.Indices().size() / 3);

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = 1.0f * cfg.ch;
    Bounds(geometry, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    Check(solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch),
          "the height field");

    // Walkable faces get their area from their slope; obstacles stay null so that a merged span
    // (floor under an obstacle) takes the obstacle's area and is cut out of the mesh.
    std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
    const auto& kinds = geometry.Areas();
    const float walkableCos = std::cos(glm::radians(cfg.walkableSlopeAngle));
    for (int t = 0; t < triCount; ++t) {
        if (kinds[t] != NavArea::Walkable) continue;
        const glm::vec3 a = Vec(verts + 3 * tris[3 * t]);
        const glm::vec3 b = Vec(verts + 3 * tris[3 * t + 1]);
        const glm::vec3 c = Vec(verts + 3 * tris[3 * t + 2]);
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        if (len > 0.0f && n.y / len > walkableCos) areas[t] = RC_WALKABLE_AREA;
    }
    if (triCount > 0) {
        Check(rcRasterizeTriangles(&ctx, verts, vertCount, tris, areas.data(), triCount, *solid,
                                   cfg.walkableClimb),
              "rasterising");
    }
    for (const NavSolidBox& box : geometry.SolidBoxes()) {
        Check(RasteriseSolid(ctx, box, *solid), "rasterising an obstacle");
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    Check(
        chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
        "the compact height field");
    solid.reset();
    Check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "eroding by the agent radius");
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
    if (poly->npolys == 0) {
        throw std::runtime_error(
            "navigation mesh: nothing is walkable (no upward floor wide enough for the agent)");
    }
    for (int i = 0; i < poly->npolys; ++i) {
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
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    Check(dtCreateNavMeshData(&params, &data, &dataSize), "the Detour mesh data");

    auto mesh = std::make_unique<Mesh>();
    mesh->navMesh.reset(dtAllocNavMesh());
    if (!mesh->navMesh || dtStatusFailed(mesh->navMesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Check(false, "the Detour mesh");
    }
    mesh->query.reset(dtAllocNavMeshQuery());
    Check(mesh->query && dtStatusSucceed(mesh->query->init(mesh->navMesh.get(), kQueryNodes)),
          "the mesh query");
    mesh->crowd.reset(dtAllocCrowd());
    const float crowdRadius = std::max(settings.agentRadius, 0.1f);
    Check(mesh->crowd &&
              mesh->crowd->init(std::max(settings.maxAgents, 1), crowdRadius, mesh->navMesh.get()),
          "the crowd");
    dtObstacleAvoidanceParams avoidance = *mesh->crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    mesh->crowd->setObstacleAvoidanceParams(0, &avoidance);
    mesh->filter.setIncludeFlags(kWalkableFlag);
    mesh->polygons = poly->npolys;

    mesh_ = std::move(mesh);
    settings_ = settings;
    for (Agent& agent : agents_) {
        if (!agent.alive) continue;
        agent.crowdIndex = -1;
        agent.hasDestination = false;
        Place(agent, agent.position);
    }
}

void NavWorld::Clear() {
    for (Agent& agent : agents_) {
        agent.crowdIndex = -1;
        agent.hasDestination = false;
    }
    mesh_.reset();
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
    if (dtStatusFailed(status) || ref == 0) return std::nullopt;
    const glm::vec3 found = Vec(nearest);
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
    const std::uint32_t generation = agent.generation;
    agent = Agent{};
    agent.generation = generation;
    agent.alive = true;
    agent.params = params;
    Place(agent, position);
    return NavAgentHandle(index, generation);
}

void NavWorld::RemoveAgent(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent) return;
    if (agent->crowdIndex >= 0) mesh_->crowd->removeAgent(agent->crowdIndex);
    agent->crowdIndex = -1;
    agent->alive = false;
    ++agent->generation;
    if (agent->generation == 0) agent->generation = 1;
    freeAgents_.push_back(handle.index_);
}

bool NavWorld::IsAlive(NavAgentHandle handle) const {
    return Find(handle) != nullptr;
}

bool NavWorld::IsOnMesh(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    if (!agent || agent->crowdIndex < 0) return false;
    return mesh_->crowd->getAgent(agent->crowdIndex)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavWorld::SetDestination(NavAgentHandle handle, glm::vec3 target) {
    Agent* agent = Find(handle);
    if (!agent || !IsOnMesh(handle)) return false;
    const float extents[3] = {kDestinationSearch, kDestinationSearch, kDestinationSearch};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtStatus status =
        mesh_->query->findNearestPoly(&target.x, extents, &mesh_->filter, &ref, nearest);
    if (dtStatusFailed(status) || ref == 0) return false;
    agent->hasDestination = true;
    agent->destinationRef = ref;
    agent->destination = Vec(nearest);
    RequestMove(*agent);
    return true;
}

void NavWorld::Stop(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent || agent->stopped) return;
    agent->stopped = true;
    RequestMove(*agent);
}

void NavWorld::Resume(NavAgentHandle handle) {
    Agent* agent = Find(handle);
    if (!agent || !agent->stopped) return;
    agent->stopped = false;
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
    ApplyParams(*agent);
}

float NavWorld::Speed(NavAgentHandle handle) const {
    const Agent* agent = Find(handle);
    return agent ? agent->params.speed : 0.0f;
}

bool NavWorld::Warp(NavAgentHandle handle, glm::vec3 position) {
    Agent* agent = Find(handle);
    if (!agent || !mesh_) return false;
    const float* extents = mesh_->crowd->getQueryHalfExtents();
    dtPolyRef ref = 0;
    float nearest[3];
    mesh_->query->findNearestPoly(&position.x, extents, &mesh_->filter, &ref, nearest);
    if (ref == 0) return false;
    if (agent->crowdIndex >= 0) mesh_->crowd->removeAgent(agent->crowdIndex);
    agent->crowdIndex = -1;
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
    if (!agent || agent->crowdIndex < 0) return glm::vec3(0.0f);
    return Vec(mesh_->crowd->getAgent(agent->crowdIndex)->vel);
}

void NavWorld::Update(float deltaTime) {
    if (!mesh_ || !(deltaTime > 0.0f)) return;
    mesh_->crowd->update(deltaTime, nullptr);
    for (Agent& agent : agents_) {
        if (!agent.alive || agent.crowdIndex < 0) continue;
        const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(agent.crowdIndex);
        if (crowdAgent->state == DT_CROWDAGENT_STATE_WALKING)
            agent.position = Vec(crowdAgent->npos);
    }
}

NavWorld::Agent* NavWorld::Find(NavAgentHandle handle) {
    if (handle.IsNull() || handle.index_ >= agents_.size()) return nullptr;
    Agent& agent = agents_[handle.index_];
    return agent.alive && agent.generation == handle.generation_ ? &agent : nullptr;
}

const NavWorld::Agent* NavWorld::Find(NavAgentHandle handle) const {
    return const_cast<NavWorld*>(this)->Find(handle);
}

void NavWorld::Place(Agent& agent, glm::vec3 position) {
    agent.position = position;
    if (!mesh_) return;
    agent.crowdIndex = -1;
    dtCrowdAgentParams params{};
    params.radius = agent.params.radius;
    params.height = agent.params.height;
    params.maxAcceleration = agent.params.acceleration;
    params.maxSpeed = agent.params.speed;
    params.collisionQueryRange = agent.params.radius * 12.0f;
    params.pathOptimizationRange = agent.params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    const int index = mesh_->crowd->addAgent(&position.x, &params);
    if (index < 0) return;
    agent.crowdIndex = index;
    // The crowd snaps an agent near the mesh onto it; one too far away stays invalid.
    const dtCrowdAgent* crowdAgent = mesh_->crowd->getAgent(index);
    if (crowdAgent->state == DT_CROWDAGENT_STATE_WALKING) agent.position = Vec(crowdAgent->npos);
    RequestMove(agent);
}

void NavWorld::ApplyParams(Agent& agent) {
    if (!mesh_ || agent.crowdIndex < 0) return;
    dtCrowdAgentParams params = mesh_->crowd->getAgent(agent.crowdIndex)->params;
    params.radius = agent.params.radius;
    params.height = agent.params.height;
    params.maxAcceleration = agent.params.acceleration;
    params.maxSpeed = agent.params.speed;
    mesh_->crowd->updateAgentParameters(agent.crowdIndex, &params);
}

void NavWorld::RequestMove(Agent& agent) {
    if (!mesh_ || agent.crowdIndex < 0) return;
    if (agent.stopped || !agent.hasDestination) {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        mesh_->crowd->requestMoveVelocity(agent.crowdIndex, zero);
        return;
    }
    mesh_->crowd->requestMoveTarget(agent.crowdIndex, agent.destinationRef, &agent.destination.x);
}

}  // namespace engine
