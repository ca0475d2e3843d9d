#pragma once
// How a character model moves: turning and running speeds, the acceleration towards the wanted speed,
// and the animator's speed range over the share of the top speed.
#include "framework/core/DuoTypes.hpp"

namespace engine {
class AssetReader;
}

struct MovementSettings {
    float RotationSpeed = 10.0f;
    float MoveSpeed = 5.0f;      // units per second
    float Acceleration = 20.0f;  // units per second, per second
    Corvane::DuoFloat AnimationMultiplier{1.0f, 1.0f};

    void Read(const engine::AssetReader& reader);
};
