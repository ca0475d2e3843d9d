#pragma once
// The scheduler of routines (see Routine.hpp).
#include <cstddef>

#include "engine/core/Routine.hpp"

namespace engine {

class Component;

// The scheduler behind Component::StartCoroutine. The loop calls the Resume* passes.
class Routines {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();

    static void ResumeFrame();  // after Update: next-frame, seconds, real-time and until waits
    static void ResumeFixed();  // after each physics step
    static void Reset();
};

}  // namespace engine
