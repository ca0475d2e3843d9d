#pragma once
// A built navigation mesh, shared by its surface and the navigation world.
#include <memory>

#include "engine/core/Math.hpp"

namespace engine {

namespace nav {
struct Mesh;
class NavWorld;
}

class NavMeshData {
public:
    bool empty() const;
    int tileCount() const;
    int polygonCount() const;
    Vector3 boundsMin() const;
    Vector3 boundsMax() const;

private:
    friend class NavMeshSurface;
    friend class nav::NavWorld;
    std::shared_ptr<nav::Mesh> mesh_;
};

}  // namespace engine
