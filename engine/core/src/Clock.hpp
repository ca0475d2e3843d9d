#pragma once
// What the object model tells the time keeper.

namespace engine::detail {

void SetLevelLoadNow();
void ResetTime();

}  // namespace engine::detail
