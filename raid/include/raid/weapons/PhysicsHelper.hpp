#pragma once
// The layer numbers the guns, bullets and enemy projectiles compare colliders with, looked up by name
// once: "Interactable", "Ground", "Obstacle", "Default", "SpawnObject", "Enemy" and "Player".
class PhysicsHelper {
public:
    static int LAYER_INTERACTABLE();
    static int LAYER_GROUND();
    static int LAYER_OBSTACLE();
    static int LAYER_DEFAULT();
    static int LAYER_SPAWN_OBJECT();
    static int LAYER_ENEMY();
    static int LAYER_PLAYER();

    static void Init() {}
};
