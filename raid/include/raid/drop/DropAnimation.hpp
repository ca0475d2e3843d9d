#pragma once
// How a thrown pick-up flies from where it spawned to where it lands: the horizontal and the vertical
// part of the flight each eased by its own curve, so the vertical curve draws the arc.
#include "engine/core/AnimationCurve.hpp"

namespace engine {
class AssetReader;
}

enum class DropFallingStyle : int { Default = 0, Coin = 1 };

struct DropAnimation {
    DropFallingStyle fallStyle = DropFallingStyle::Default;
    engine::AnimationCurve fallAnimationCurve;   // eases x and z
    engine::AnimationCurve fallYAnimationCurve;  // eases y: above 0 early on lifts the pick-up
    float fallTime = 0.6f;                       // seconds
    float offsetY = 0.0f;                        // the spawn is raised by this much
    float radius = 1.0f;                         // landing distance scale

    // {"fallStyle": number or "Default"/"Coin", "fallAnimationCurve", "fallYAnimationCurve", "fallTime",
    // "offsetY", "radius"}; a fall time at or below 0 is refused.
    void Read(const engine::AssetReader& reader);
};
