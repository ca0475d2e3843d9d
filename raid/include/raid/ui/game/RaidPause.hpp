#pragma once
// The raid's pause, shared by every screen that stops the raid (the bag screen, the full map, the quit
// dialog, the raid ends). Each holds a pause of its own and releases only its own: the time scale is 0
// while any hold is left and goes back to 1 when the last one is released, so closing one screen never
// resumes the raid under another.
//
//   RaidPause::Hold(this);     // opening: the raid stops at once (again holding is harmless)
//   RaidPause::Release(this);  // closing: the raid runs again unless another screen still holds it
//   RaidPause::ReleaseAll();   // a raid end, just before it loads the camp
//
// A hold belongs to its owner object: one whose owner was destroyed no longer counts, and is dropped the
// next time a hold is taken or released. Main thread only; emptied by the engine reset.
#include "engine/core/Object.hpp"

class RaidPause {
public:
    static void Hold(const engine::Object* owner);
    static void Release(const engine::Object* owner);
    static void ReleaseAll();

    static bool IsHeldBy(const engine::Object* owner);
    static bool IsPaused();  // any live hold
};
