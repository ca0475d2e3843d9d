/*
 * Keeps a run-time set of enemy data and fits it to the player. Init copies the authored enemies
 * and fixes their ratios to the default character. OnLevelWillBeStarted then rescales them from
 * the selected character's health and the held gun's damage, so both have to be in place by then.
 * The state is shared, which lets the static accessors work without a controller at hand.
 */
#include "raid/enemy/EnemyController.hpp"

#include "ServiceState.hpp"
#include "engine/core/Log.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/weapons/BaseGunBehavior.hpp"
#include "raid/weapons/WeaponUpgrade.hpp"

namespace {

struct State {
    engine::Ref<EnemyController> instance;
    // Kept past the controller's end: enemies of the closing scene still point into it until they go.
    // The next Init replaces it.
    std::unique_ptr<EnemiesDatabase> runDatabase;
};

State& S() { return ServiceState<State>(); }

// A missing character or upgrade counts as 0 health, which the stats treat as having no base to
// scale from.
int FirstUpgradeHealth(const CharacterData* character) {
    const CharacterUpgrade* upgrade = character ? character->GetUpgrade(0) : nullptr;
    return upgrade ? upgrade->stats.health : 0;
}

int CurrentHealth(const CharacterData* character) {
    const CharacterUpgrade* upgrade = character ? character->GetCurrentUpgrade() : nullptr;
    return upgrade ? upgrade->stats.health : 0;
}

// Midpoint of the damage of the gun the player holds (its mounted tier); 0 without one.
int PlayerGunDamage() {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!player) return 0;
    // The gun object is asked first; the mounted upgrade's data serves when there is no gun.
    if (const BaseGunBehavior* gun = player->Gun()) return gun->Damage().Lerp(0.5f);
    const WeaponUpgrade* upgrade = player->MountedUpgrade();
    return upgrade ? upgrade->damage.Lerp(0.5f) : 0;
}

}  // namespace

void EnemyController::OnDestroy() {
    // Only the registered controller clears the reference, since a newer one may have taken its
    // place before this one is destroyed.
    if (S().instance.get() == this) S().instance.reset();
}

void EnemyController::Init() {
    State& s = S();
    s.instance = this;
    s.runDatabase = std::make_unique<EnemiesDatabase>();
    s.runDatabase->SetIdentity("EnemiesDatabase", database ? database->name() + " (run)" : "(none)");
    if (!database) {
        engine::Log::Error("[Enemy Controller] There is no enemies database");
        // Database still returns an object after this, though one with no enemies in it.
        return;
    }
    // Copied by value, so rescaling changes the run's data and not the asset.
    s.runDatabase->enemies = database->enemies;
    const CharactersDatabase* characters = CharactersController::GetDatabase();
    s.runDatabase->InitStatsRealation(FirstUpgradeHealth(characters ? characters->GetDefaultCharacter() : nullptr));
}

void EnemyController::OnLevelWillBeStarted() {
    if (EnemiesDatabase* db = S().runDatabase.get())
        db->SetCurrentCharacterStats(CurrentHealth(CharactersController::SelectedCharacter()), PlayerGunDamage());
}

EnemyController* EnemyController::Instance() { return S().instance.get(); }

EnemiesDatabase* EnemyController::Database() { return S().runDatabase.get(); }
