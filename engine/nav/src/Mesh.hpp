#pragma once
// A built Detour mesh and the Recast build that makes one from triangles. The build touches nothing but
// its input, so it may run on any thread.
#include <memory>
#include <string>
#include <vector>

#include <DetourNavMesh.h>

#include "engine/core/Math.hpp"
#include "engine/nav/NavMeshSurface.hpp"

namespace engine::nav {

struct Mesh {
    dtNavMesh* navMesh = nullptr;
    Vector3 bmin{0.0f}, bmax{0.0f};
    int tiles = 0;
    int polygons = 0;
    ~Mesh();
};

struct BuildInput {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;
    NavMeshBuildSettings settings;
};

// The colliders a surface builds from, as world triangles. Main thread.
BuildInput Collect(const NavMeshSurface& surface);
// Null with `error` set when Recast or Detour fail; an empty mesh for empty input.
std::shared_ptr<Mesh> Build(const BuildInput& input, std::string& error);

}  // namespace engine::nav
