/*
 * Turns an upgrade difference into a difficulty preset and a required power, and publishes both
 * through static getters. Init stores the database, subscribes to character and weapon events and
 * computes a first result; UpdateDifficulty recomputes on each call and raises BalanceUpdated with
 * its highlight flag. The results live in one shared State, so callers need no controller
 * instance. OnDestroy puts those results back to neutral values, but just for the controller that
 * last ran Init.
 */
#include "raid/balance/BalanceController.hpp"

#include <algorithm>

#include "ServiceState.hpp"
#include "enemy/RoomView.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "raid/balance/BalanceDebugText.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/weapons/WeaponUpgrade.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

struct State {
    BalanceDatabase* database = nullptr;
    DifficultySettings currentDifficulty;
    int powerRequirement = 1;
    int upgradesDifference = 0;
    engine::Event<bool> balanceUpdated;
    engine::Ref<BalanceController> owner;
};

State& S() { return ServiceState<State>(); }

// Counts as 0 when no character is selected or it has no current upgrade, so CurrentGeneralPower
// can add both powers without checks.
int CharacterPower() {
    const CharacterData* character = CharactersController::SelectedCharacter();
    const CharacterUpgrade* upgrade = character ? character->GetCurrentUpgrade() : nullptr;
    return upgrade ? upgrade->stats.power : 0;
}

int WeaponPower() {
    const WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    const WeaponUpgrade* upgrade = weapon ? weapon->GetCurrentUpgrade() : nullptr;
    return upgrade ? upgrade->power : 0;
}

}  // namespace

void DifficultySettings::Read(const engine::AssetReader& reader) {
    reader.Field("note", note);
    reader.Field("healthMult", healthMult);
    reader.Field("damageMult", damageMult);
    reader.Field("restoredHpMult", restoredHpMult);
    reader.Field("upgradeDifference", upgradeDifference);
}

void BalanceDatabase::Read(engine::AssetReader& reader) {
    reader.Field("ignoreDifficulty", ignoreDifficulty);
    reader.Field("showDebugText", showDebugText);
    reader.Objects("difficultyPresets",
                   [this](engine::AssetReader& entry, size_t) { difficultyPresets.emplace_back().Read(entry); });
}

void BalanceController::OnDestroy() {
    State& s = S();
    // A controller that is no longer the owner leaves here, so it can't clear the database and
    // results that a later Init installed.
    if (s.owner.get() != this) return;
    s.database = nullptr;
    s.currentDifficulty = DEFAULT_DIFFICULTY();
    s.powerRequirement = 1;
    s.upgradesDifference = 0;
    s.owner.reset();
    CharactersController::OnCharacterUpgradedEvent().Remove(characterUpgraded);
    CharactersController::OnCharacterSelectedEvent().Remove(characterSelected);
    WeaponsController::WeaponUpgraded().Remove(weaponUpgraded);
    WeaponsController::NewWeaponSelected().Remove(weaponSelected);
    if (BalanceDebugText* text = debugText.get()) {
        engine::Transform* canvas = text->transform()->parent();
        engine::Destroy(canvas ? canvas->gameObject() : text->gameObject());
    }
}

void BalanceController::Init(BalanceDatabase* database) {
    State& s = S();
    s.owner = this;
    s.database = database;
    characterUpgraded =
        CharactersController::OnCharacterUpgradedEvent().Add(this, [this](CharacterData*) { OnCharacterUpgraded(); });
    characterSelected =
        CharactersController::OnCharacterSelectedEvent().Add(this, [this](CharacterData*) { OnCharacterSelected(); });
    weaponUpgraded = WeaponsController::WeaponUpgraded().Add(this, [this] { OnWeaponUpgraded(); });
    weaponSelected = WeaponsController::NewWeaponSelected().Add(this, [this] { OnWeaponSelected(); });
    // Must follow the storing of the database, which it reads back from State.
    UpdateDifficulty(false, 0);
    if (database && database->showDebugText) debugText = BalanceDebugText::Create();
}

void BalanceController::UpdateDifficulty(bool highlight, int UD) {
    State& s = S();
    const BalanceDatabase* db = s.database;
    // Any one of these conditions gives the neutral preset and a requirement of 1. The empty check
    // also guards sorted.back() below, which needs at least one preset.
    if (!RoomView::HasLevelData() || !db || db->difficultyPresets.empty() || db->ignoreDifficulty) {
        s.currentDifficulty = DEFAULT_DIFFICULTY();
        s.powerRequirement = 1;
    } else {
        const int required = RoomView::RequiredUpg();
        s.powerRequirement =
            WeaponsController::GetCeilingKeyPower(required) + CharactersController::GetCeilingUpgradePower(required);
        s.upgradesDifference = UD;
        // Sorting a copy keeps the asset's own order intact. The stable sort leaves presets with
        // equal upgradeDifference in database order.
        std::vector<DifficultySettings> sorted = db->difficultyPresets;
        std::stable_sort(sorted.begin(), sorted.end(), [](const DifficultySettings& a, const DifficultySettings& b) {
            return a.upgradeDifference < b.upgradeDifference;
        });
        // Takes the first preset strictly above UD, or the last one when none is. With presets at
        // 0, 1 and 3, a UD of 0 picks 1, a UD of 1 picks 3, and a UD of 5 falls back to 3.
        auto it = std::find_if(sorted.begin(), sorted.end(),
                               [UD](const DifficultySettings& d) { return d.upgradeDifference > UD; });
        s.currentDifficulty = it != sorted.end() ? *it : sorted.back();
    }
    // Raised after the state is written, in both branches, so listeners that call the getters see
    // the new values.
    if (!s.balanceUpdated.Empty()) s.balanceUpdated.Invoke(highlight);
}

const DifficultySettings& BalanceController::DEFAULT_DIFFICULTY() {
    static const DifficultySettings preset{"Default", 1.0f, 1.0f, 1.0f, 1};
    return preset;
}
const DifficultySettings& BalanceController::CurrentDifficulty() { return S().currentDifficulty; }
int BalanceController::PowerRequirement() { return S().powerRequirement; }
int BalanceController::UpgradesDifference() { return S().upgradesDifference; }
// Computed from the current selections on each call, not kept in State.
int BalanceController::CurrentGeneralPower() { return CharacterPower() + WeaponPower(); }
engine::Event<bool>& BalanceController::BalanceUpdated() { return S().balanceUpdated; }
BalanceDatabase* BalanceController::Database() { return S().database; }
