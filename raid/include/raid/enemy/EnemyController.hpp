#pragma once
// The enemies service of a raid scene (a component of the raid boot object; static instance).
//
// Face for the raid boot: Init and the database. The enemies owner fills in the stat relations at Init
// and the rescale of OnLevelWillBeStarted.
#include "engine/core/Component.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"

class EnemyController : public engine::Component {
public:
    void OnDestroy() override;

    // Becomes the static instance.
    void Init();
    // Rescales every enemy's stats to the player and the difficulty preset, just before the level starts.
    static void OnLevelWillBeStarted();

    static EnemyController* Instance();
    static EnemiesDatabase* Database();

    EnemiesDatabase* database = nullptr;  // editor
};
