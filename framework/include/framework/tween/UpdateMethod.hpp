#pragma once

namespace Corvane {

// The engine phase whose holder advances a tween case.
enum class UpdateMethod {
    EveryFrame = 0,   // every frame, with the frame step
    PhysicsStep = 1,  // every physics step, with the fixed step
    AfterFrame = 2,   // after every frame's updates, with the frame step
};

inline constexpr int kUpdateMethodCount = 3;

}  // namespace Corvane
