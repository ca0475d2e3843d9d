/*
 * Switches an enemy's look between its simple and its elite meshes. Validate belongs before the
 * first switch: it drops pairs that lack a renderer or filter or one of the two meshes, so that
 * SetElite and SetSimple work on complete pairs.
 */
#include "raid/enemy/EliteCase.hpp"

#include "engine/core/Log.hpp"

namespace {

constexpr const char* kBadPair =
    "[Enemy Behavior] Elite enemy case is not properly configured. Please check if all references are assigned on "
    "enemy script field Elite Case.";

template <class Pair, class Holder>
void DropIncomplete(std::vector<Pair>& pairs, Holder holder) {
    std::erase_if(pairs, [&](const Pair& p) {
        const bool bad = !holder(p) || !p.simpleMesh || !p.eliteMesh;
        // Logged once per dropped pair, so three broken pairs give three messages.
        if (bad) engine::Log::Error(kBadPair);
        return bad;
    });
}

}  // namespace

void EliteCase::Validate() {
    DropIncomplete(pairs, [](const MeshPair& p) { return p.renderer.get() != nullptr; });
    DropIncomplete(simplePairs, [](const SimpleMeshPair& p) { return p.filter.get() != nullptr; });
}

void EliteCase::SetElite() {
    for (MeshPair& p : pairs)
        if (auto* r = p.renderer.get()) r->sharedMesh = p.eliteMesh;
    for (SimpleMeshPair& p : simplePairs)
        if (auto* f = p.filter.get()) f->mesh = p.eliteMesh;
}

void EliteCase::SetSimple() {
    for (MeshPair& p : pairs)
        if (auto* r = p.renderer.get()) r->sharedMesh = p.simpleMesh;
    for (SimpleMeshPair& p : simplePairs)
        if (auto* f = p.filter.get()) f->mesh = p.simpleMesh;
}
