#pragma once
// The mesh swaps that make an enemy look elite: each pair puts its elite mesh on its renderer or filter
// for an elite enemy and the simple one back otherwise.
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

struct MeshPair {
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    std::shared_ptr<const engine::Mesh> simpleMesh;
    std::shared_ptr<const engine::Mesh> eliteMesh;
};

struct SimpleMeshPair {
    engine::Ref<engine::MeshFilter> filter;
    std::shared_ptr<const engine::Mesh> simpleMesh;
    std::shared_ptr<const engine::Mesh> eliteMesh;
};

struct EliteCase {
    // Drops every pair with a missing piece, logging each once.
    void Validate();
    void SetElite();
    void SetSimple();

    std::vector<MeshPair> pairs;
    std::vector<SimpleMeshPair> simplePairs;
};
