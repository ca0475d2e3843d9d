#pragma once
// What `holdout --report` tells of the player at exit, so a play-through can be checked from outside the
// process: "inventory", the coins, the lists and their value in the scene that is up; "raids", every raid
// of the run with its map, difficulty and how it ended.
namespace content {

// Adds both sections and starts following the raid scenes; again after an engine reset.
void InstallRunReport();

}  // namespace content
