// The Recast pipeline, one tile at a time: rasterise, filter, erode by the agent radius, watershed
// regions, contours, polygons, detail, Detour tile. Tiles are independent, so several threads build them.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "Mesh.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Collider.hpp"

namespace engine::nav {
namespace {

// Detour's query filter matches polygons by flag bits, so one with no flag set would be passed
// over.
constexpr unsigned short kWalkFlag = 1;

// The outcome for one tile. Null `data` with `failed` false is a normal result: nothing to walk on
// there. `data` is Detour's allocation and must be freed by its holder until a mesh takes it over.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
    bool failed = false;
};

// The building threads share this read-only; BuildTile copies `cfg` before it sets the bounds of
// its tile.
struct Grid {
    rcConfig cfg{};
    int tilesX = 0, tilesZ = 0;
    std::vector<std::vector<int>> trianglesOfTile;  // triangle indices overlapping each tile, border included
};

// Owns a Recast object so that each early return of BuildTile frees it. As a bool it tells whether
// the allocation worked.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* x) : p(x) {}
    ~Owned() { Free(p); }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
    explicit operator bool() const { return p != nullptr; }
};

using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Runs the pipeline on the triangles listed for one tile. It writes to nothing shared, so threads
// may call it at once for different tiles.
TileData BuildTile(const BuildInput& in, const Grid& grid, int tx, int tz) {
    const std::vector<int>& mine = grid.trianglesOfTile[size_t(tz * grid.tilesX + tx)];
    if (mine.empty()) return {};
    rcConfig cfg = grid.cfg;
    // With voxels of 1/6, 128 to a side and a border of 6, a tile is 21.33 wide and the border 1,
    // so tile 1 covers 20.33 to 43.67 from the origin. The overlap lets the steps below see the
    // ground past the tile's edge. The y bounds stay those of the whole map.
    const float tileWorld = float(cfg.tileSize) * cfg.cs;
    const float border = float(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] = grid.cfg.bmin[0] + float(tx) * tileWorld - border;
    cfg.bmin[2] = grid.cfg.bmin[2] + float(tz) * tileWorld - border;
    cfg.bmax[0] = grid.cfg.bmin[0] + float(tx + 1) * tileWorld + border;
    cfg.bmax[2] = grid.cfg.bmin[2] + float(tz + 1) * tileWorld + border;

    rcContext ctx(false);
    std::vector<int> tris;
    tris.reserve(mine.size() * 3);
    for (int t : mine)
        for (int k = 0; k < 3; ++k) tris.push_back(in.triangles[size_t(t * 3 + k)]);
    // Only indices were picked out; they still point into the whole map's vertices, so `nv` counts
    // all of those.
    const int nt = int(mine.size()), nv = int(in.vertices.size() / 3);
    const float* verts = in.vertices.data();

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {nullptr, 0, true};
    // Area 0 is unwalkable, and only triangles within the slope limit get marked. The steep ones
    // are still rasterised, so they stand as obstacles.
    std::vector<unsigned char> areas(size_t(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return {nullptr, 0, true};
    // This filter makes low obstacles such as kerbs walkable, so it runs first; the next two can
    // then still rule out spans at ledges or under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return {nullptr, 0, true};
    // Shrinking the floor by the agent's radius lets path queries treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {nullptr, 0, true};
    // The watershed in rcBuildRegions reads this distance field, so it has to be built first.
    if (!rcBuildDistanceField(&ctx, *chf)) return {nullptr, 0, true};
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {nullptr, 0, true};

    ContourSet cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return {nullptr, 0, true};
    // No contours means that no walkable region was left, which is an empty tile and not a
    // failure.
    if (cset->nconts == 0) return {};
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {nullptr, 0, true};
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return {nullptr, 0, true};
    if (pmesh->npolys == 0) return {};
    // Vertex indices are 16 bits wide and 0xffff is the null index.
    if (pmesh->nverts >= 0xffff) return {nullptr, 0, true};

    for (int i = 0; i < pmesh->npolys; ++i) {
        // In Detour the area selects a travel cost, so 0 does not mean unwalkable as it does in
        // Recast; the flag makes the polygon usable.
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
        pmesh->flags[i] = kWalkFlag;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the voxel counts in `cfg`.
    params.walkableHeight = in.settings.agentHeight;
    params.walkableRadius = in.settings.agentRadius;
    params.walkableClimb = in.settings.agentClimb;
    params.tileX = tx;
    // Detour's second tile axis is called y but runs along world z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Recast has already taken the border off the polygon mesh's bounds, so cfg.bmin would be the
    // wrong origin here.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {nullptr, 0, true};
    return out;
}

// Rounds up to the smallest r with 2^r >= v: both 5 and 8 give 3, and 1 gives 0.
int Log2(unsigned v) {
    int r = 0;
    while ((1u << r) < v) ++r;
    return r;
}

}  // namespace

// This also frees the data of tiles that were added with DT_TILE_FREE_DATA.
Mesh::~Mesh() { dtFreeNavMesh(navMesh); }

// Copies settings and triangles out of the scene, so that Build needs no scene object and can run
// on another thread.
BuildInput Collect(const NavMeshSurface& surface) {
    BuildInput in;
    in.settings = surface.settings;
    std::vector<Collider*> colliders;
    if (surface.collectObjects == CollectObjects::Children) {
        colliders = surface.gameObject()->GetComponentsInChildren<Collider>();
        for (const Ref<GameObject>& root : surface.sources()) {
            if (!root) continue;
            auto more = root->GetComponentsInChildren<Collider>();
            colliders.insert(colliders.end(), more.begin(), more.end());
        }
    } else
        colliders = FindObjectsOfType<Collider>();
    std::vector<Vector3> verts;
    for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled() || c->isTrigger()) continue;
        // The shift binds tighter than the &, so this tests the layer's own bit: mask 8 and layer
        // 3 give 8 >> 3 & 1 = 1.
        if (!(surface.layerMask >> c->gameObject()->layer() & 1u)) continue;
        c->AppendTriangles(verts, in.triangles);
    }
    in.vertices.reserve(verts.size() * 3);
    for (const Vector3& v : verts) in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
    return in;
}

// Returns null with `error` set when the grid exceeds Detour's limits. If only some tiles fail, it
// sets `error` but still returns the mesh with the rest. Without triangles the mesh is valid and
// has no tiles.
std::shared_ptr<Mesh> Build(const BuildInput& in, std::string& error) {
    auto mesh = std::make_shared<Mesh>();
    mesh->navMesh = dtAllocNavMesh();
    const NavMeshBuildSettings& s = in.settings;
    const int nv = int(in.vertices.size() / 3), nt = int(in.triangles.size() / 3);

    Grid grid;
    rcConfig& cfg = grid.cfg;
    cfg.cs = std::max(0.01f, s.voxelSize);
    cfg.ch = cfg.cs * 0.5f;
    cfg.walkableSlopeAngle = std::clamp(s.agentSlope, 0.0f, 89.9f);
    // Rounding goes against the agent: height and radius up, climb down. By default `ch` is 1/12,
    // so height 2 becomes 24 cells, climb 0.4 becomes 4, and radius 0.5 becomes 3 voxels of 1/6.
    cfg.walkableHeight = std::max(3, int(std::ceil(s.agentHeight / cfg.ch)));
    cfg.walkableClimb = std::max(0, int(std::floor(s.agentClimb / cfg.ch)));
    cfg.walkableRadius = std::max(0, int(std::ceil(s.agentRadius / cfg.cs)));
    cfg.maxEdgeLen = int(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Square metres become a count of cells: at 1/6 a cell covers 1/36, so an area of 2 is about
    // 72 cells.
    cfg.minRegionArea = int(std::max(0.0f, s.minRegionArea) / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = int(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = std::clamp(s.tileSize, 16, 1024);
    // The border must be wider than the erosion, or the field's outer edge would eat into the tile
    // and leave gaps between neighbours. By default it is 3 + 3 = 6, which makes the field 128 +
    // 12 = 140 voxels wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;

    if (nt > 0) {
        rcCalcBounds(in.vertices.data(), nv, cfg.bmin, cfg.bmax);
        // Headroom above the highest floor so agents standing on it fit in the heightfield.
        cfg.bmax[1] += s.agentHeight;
    }
    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounds up to whole tiles: 300 voxels at 128 per tile give 427 / 128 = 3.
    grid.tilesX = nt > 0 ? std::max(1, (gw + cfg.tileSize - 1) / cfg.tileSize) : 1;
    grid.tilesZ = nt > 0 ? std::max(1, (gh + cfg.tileSize - 1) / cfg.tileSize) : 1;
    const int tileCount = grid.tilesX * grid.tilesZ;
    // Tile and polygon indices share 22 bits of a 32-bit reference, leaving the 10 salt bits that
    // Detour's init demands. Five tiles take 3 bits, so there are 8 slots and 19 bits for
    // polygons. Above 2^14 tiles the check below fails.
    const int tileBits = std::min(Log2(unsigned(tileCount)), 14);
    const int polyBits = 22 - tileBits;

    dtNavMeshParams params{};
    rcVcopy(params.orig, cfg.bmin);
    params.tileWidth = float(cfg.tileSize) * cfg.cs;
    params.tileHeight = params.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (tileCount > params.maxTiles || dtStatusFailed(mesh->navMesh->init(&params))) {
        error = "the map is too large for a navigation mesh at this voxel size";
        return nullptr;
    }
    mesh->bmin = Vector3(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]);
    mesh->bmax = Vector3(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]);
    if (nt == 0) return mesh;

    // Each triangle goes to every tile its footprint (grown by the border) touches.
    grid.trianglesOfTile.resize(size_t(tileCount));
    const float tileWorld = params.tileWidth, border = float(cfg.borderSize) * cfg.cs;
    for (int t = 0; t < nt; ++t) {
        // Index 0 holds x and index 1 holds z; height plays no part in choosing tiles.
        float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const float* v = &in.vertices[size_t(in.triangles[size_t(t * 3 + k)]) * 3];
            lo[0] = std::min(lo[0], v[0]);
            hi[0] = std::max(hi[0], v[0]);
            lo[1] = std::min(lo[1], v[2]);
            hi[1] = std::max(hi[1], v[2]);
        }
        // With tiles of 20 and a border of 1, a triangle from 20.5 to 25 has first floor(19.5 /
        // 20) = 0 and last floor(26 / 20) = 1, so tile 0 gets it too, for its border. The clamps
        // keep both inside the grid.
        auto first = [&](float x, float o) { return std::max(0, int(std::floor((x - o - border) / tileWorld))); };
        auto last = [&](float x, float o, int n) { return std::min(n - 1, int(std::floor((x - o + border) / tileWorld))); };
        for (int z = first(lo[1], cfg.bmin[2]); z <= last(hi[1], cfg.bmin[2], grid.tilesZ); ++z)
            for (int x = first(lo[0], cfg.bmin[0]); x <= last(hi[0], cfg.bmin[0], grid.tilesX); ++x)
                grid.trianglesOfTile[size_t(z * grid.tilesX + x)].push_back(t);
    }

    // One slot per tile, written only by the thread that drew its index, so no lock is needed.
    std::vector<TileData> tiles(static_cast<size_t>(tileCount));
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once. Tiles run row by row: with 3 along x,
        // index 7 is x 1, z 2.
        for (int i = next++; i < tileCount; i = next++) tiles[size_t(i)] = BuildTile(in, grid, i % grid.tilesX, i / grid.tilesX);
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, std::min(8, tileCount));
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread does a share of the work itself.
    for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, and `tiles` is complete only once they
    // have all ended.
    for (auto& h : helpers) h.join();

    bool failed = false;
    for (TileData& t : tiles) {
        failed = failed || t.failed;
        if (!t.data) continue;
        // Adding a tile links it to its neighbours in the shared mesh, so it is done on one
        // thread. On success the mesh owns the data; on failure it is still ours to free.
        if (dtStatusFailed(mesh->navMesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(t.data);
            failed = true;
            continue;
        }
        ++mesh->tiles;
    }
    const dtNavMesh* nm = mesh->navMesh;
    // Walks all slots of the mesh, used or not; an unused slot has no header.
    for (int i = 0; i < nm->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = nm->getTile(i); tile && tile->header) mesh->polygons += tile->header->polyCount;
    if (failed) error = "some tiles of the navigation mesh could not be built";
    return mesh;
}

}  // namespace engine::nav
