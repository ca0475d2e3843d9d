#include "raid/weapons/PhysicsHelper.hpp"

#include "engine/core/LayerMask.hpp"

namespace {

// Looked up on first use; the layer table is the game's and never changes during a run.
int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

}  // namespace

int PhysicsHelper::LAYER_INTERACTABLE() {
    static const int layer = Layer("Interactable");
    return layer;
}
int PhysicsHelper::LAYER_GROUND() {
    static const int layer = Layer("Ground");
    return layer;
}
int PhysicsHelper::LAYER_OBSTACLE() {
    static const int layer = Layer("Obstacle");
    return layer;
}
int PhysicsHelper::LAYER_DEFAULT() {
    static const int layer = Layer("Default");
    return layer;
}
int PhysicsHelper::LAYER_SPAWN_OBJECT() {
    static const int layer = Layer("SpawnObject");
    return layer;
}
int PhysicsHelper::LAYER_ENEMY() {
    static const int layer = Layer("Enemy");
    return layer;
}
int PhysicsHelper::LAYER_PLAYER() {
    static const int layer = Layer("Player");
    return layer;
}
