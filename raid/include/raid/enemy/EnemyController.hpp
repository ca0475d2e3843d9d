#pragma once
// The enemies service of a raid scene (a component of the raid boot object; static instance). It keeps a
// per-run copy of the enemy records: the balance rescales that copy, never the shared data asset, and
// the level spawns its enemies from it.
#include <memory>

#include "engine/core/Component.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"

class EnemyController : public engine::Component {
public:
    void OnDestroy() override;

    // Becomes the static instance, copies `database` for this run and relates every record to the
    // default character's health at its first upgrade.
    void Init();
    // Rescales every record of the run copy to the player's health, gun and the difficulty preset, just
    // before the level starts.
    static void OnLevelWillBeStarted();

    static EnemyController* Instance();
    // The run copy (null before Init).
    static EnemiesDatabase* Database();

    EnemiesDatabase* database = nullptr;  // editor: the shared records
};
