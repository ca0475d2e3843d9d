/*
 * Keeps the weapon roster, the selection, the key upgrade stages and the weapon events in one
 * shared state behind static functions. Init fills that state from the database and the saves;
 * before it, lookups give null, zero or empty results. Selecting or upgrading a weapon mounts the
 * selected gun on the player again and then raises an event.
 */
#include "raid/weapons/WeaponsController.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    WeaponDatabase* database = nullptr;
    std::shared_ptr<GlobalWeaponsSave> save;
    engine::Ref<WeaponsController> instance;
    // These point into the weapons' own upgrades vectors, so no ladder may grow or shrink after
    // Init.
    std::vector<const WeaponUpgrade*> keyUpgradeStages;
    std::vector<WeaponData*> weapons;
    int basePower = 0;
    engine::Event<> newWeaponSelected;
    engine::Event<> weaponUpgraded;
    engine::Event<> weaponCardsAmountChanged;
    engine::Event<WeaponData*> weaponUnlocked;
};

State& S() { return ServiceState<State>(); }

void MountSelected(bool playBounceAnimation, bool playAnimation, bool playParticle) {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    // With no player present the selection still stands; there is just nothing to mount it on.
    if (!player || !weapon) return;
    player->SetGun(weapon, weapon->GetCurrentUpgrade(), playBounceAnimation, playAnimation, playParticle);
}

}  // namespace

void WeaponDatabase::Read(engine::AssetReader& reader) {
    reader.Refs("weapons", refs_);
    reader.Objects("raritySettings",
                   [this](engine::AssetReader& r, size_t) { raritySettings.emplace_back().Read(r); });
}

void WeaponDatabase::OnLoaded() {
    // Cleared first so that loading again does not list weapons twice. Empty references are left
    // out, so an index counts only the weapons that resolved.
    weapons.clear();
    for (const auto& ref : refs_)
        if (ref) weapons.push_back(ref.get());
}

WeaponData* WeaponDatabase::GetWeapon(const std::string& id) const {
    for (WeaponData* w : weapons)
        if (w->id == id) return w;
    engine::Log::Error("Weapon with id ($" + id + ") can't be found");
    // An unknown id still yields the first weapon, so a caller cannot take a non-null result as
    // proof of a match.
    return weapons.empty() ? nullptr : weapons.front();
}

WeaponData* WeaponDatabase::GetWeaponByIndex(int index) const {
    if (weapons.empty()) return nullptr;
    const int n = int(weapons.size());
    // Wraps both ways, also for negative indices: with 5 weapons, 7 gives 2 and -1 gives 4.
    return weapons[size_t(((index % n) + n) % n)];
}

const RarityData* WeaponDatabase::GetRarityData(Rarity rarity) const {
    for (const RarityData& r : raritySettings)
        if (r.rarity == rarity) return &r;
    engine::Log::Error("Rarity data of type: " + RarityName(rarity) + " is not found");
    return raritySettings.empty() ? nullptr : &raritySettings.front();
}

void WeaponsController::OnDestroy() {
    // Only the controller that last ran Init clears the state; an older one destroyed later leaves
    // its successor's alone.
    if (S().instance.get() == this) S() = State{};
}

void WeaponsController::Init(WeaponDatabase* database) {
    State& s = S();
    s.instance = this;
    s.database = database;
    s.save = Corvane::SaveController::GetSaveObject<GlobalWeaponsSave>("weapon_save");
    s.weapons = database ? database->weapons : std::vector<WeaponData*>{};
    s.keyUpgradeStages.clear();
    s.basePower = 0;
    for (WeaponData* weapon : s.weapons) {
        // Links the save first, since the unlock loop below reads the saved levels and cards.
        weapon->Init();
        for (const WeaponUpgrade& upgrade : weapon->upgrades) {
            // A number of -1 marks an upgrade that is not a key stage.
            if (upgrade.keyUpgradeNumber == -1) continue;
            s.keyUpgradeStages.push_back(&upgrade);
            // Stage 0 sets the base power; if several weapons have one, the last in the roster
            // wins.
            if (upgrade.keyUpgradeNumber == 0) s.basePower = upgrade.power;
        }
    }
    // GetCeilingKeyPower relies on this rising order. Equal numbers keep their roster order.
    std::stable_sort(s.keyUpgradeStages.begin(), s.keyUpgradeStages.end(),
                     [](const WeaponUpgrade* a, const WeaponUpgrade* b) { return a->keyUpgradeNumber < b->keyUpgradeNumber; });
    // Unlocks weapons still at level 0 whose cards reach the price of level 1: with a price of 10,
    // 10 cards are enough and 9 are not. No cards are taken away. It comes after the stages are
    // sorted because each upgrade raises events whose listeners may ask for them.
    for (WeaponData* weapon : s.weapons) {
        if (weapon->UpgradeLevel() != 0 || weapon->upgrades.size() < 2) continue;
        if (weapon->CardsAmount() < weapon->upgrades[1].price) continue;
        weapon->Upgrade();
        s.weaponUnlocked.Invoke(weapon);
    }
}

WeaponsController* WeaponsController::Instance() { return S().instance.get(); }
WeaponDatabase* WeaponsController::Database() { return S().database; }
const std::vector<WeaponData*>& WeaponsController::Weapons() { return S().weapons; }
int WeaponsController::BasePower() { return S().basePower; }
int WeaponsController::SelectedWeaponIndex() { return S().save ? S().save->selectedWeaponIndex : 0; }

void WeaponsController::SetSelectedWeaponIndex(int index) {
    // Stored as given; GetWeaponByIndex wraps it into range when it is read.
    if (S().save) S().save->selectedWeaponIndex = index;
}

WeaponData* WeaponsController::GetCurrentWeapon() {
    return S().database ? S().database->GetWeaponByIndex(SelectedWeaponIndex()) : nullptr;
}

void WeaponsController::SelectWeapon(int index) {
    // Stored before mounting, because MountSelected reads the selection back. The event comes
    // last, when the new gun is already in place.
    SetSelectedWeaponIndex(index);
    MountSelected(true, false, false);
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour())
        if (BaseCharacterGraphics* graphics = player->Graphics()) graphics->Grunt();
    S().newWeaponSelected.Invoke();
}

void WeaponsController::SelectWeapon(const WeaponData* weapon) {
    const std::vector<WeaponData*>& all = Weapons();
    const auto it = std::find(all.begin(), all.end(), weapon);
    // A weapon outside the roster, nullptr included, selects the first one.
    SelectWeapon(it == all.end() ? 0 : int(it - all.begin()));
}

void WeaponsController::OnWeaponUpgraded(WeaponData*) {
    if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
        Corvane::AudioController::PlaySound(clips->upgrade);
    // Mounts the selected weapon, which need not be the one just upgraded.
    MountSelected(true, true, true);
    S().weaponUpgraded.Invoke();
}

// Walks down from the highest stage to the first at or below the given number. With stages 0, 3
// and 6 of power 10, 20 and 35, an argument of 4 gives 20; one below the first stage gives 10.
int WeaponsController::GetCeilingKeyPower(int currentKeyUpgrade) {
    const std::vector<const WeaponUpgrade*>& stages = S().keyUpgradeStages;
    if (stages.empty()) return 0;
    for (auto it = stages.rbegin(); it != stages.rend(); ++it)
        if ((*it)->keyUpgradeNumber <= currentKeyUpgrade) return (*it)->power;
    return stages.front()->power;
}

void WeaponsController::AddCard(WeaponData* weapon, int amount) {
    if (!weapon || !weapon->save) return;
    weapon->save->CardsAmount += amount;
    S().weaponCardsAmountChanged.Invoke();
}

void WeaponsController::AddCards(const std::vector<WeaponData*>& list) {
    if (list.empty()) return;
    // A weapon listed twice gains two cards, and one event covers the whole list.
    for (WeaponData* weapon : list)
        if (weapon && weapon->save) weapon->save->CardsAmount += 1;
    S().weaponCardsAmountChanged.Invoke();
}

// Level 0 means locked, which is why the unlock in Init is a plain upgrade from 0 to 1.
bool WeaponsController::IsWeaponUnlocked(const WeaponData* weapon) { return weapon && weapon->UpgradeLevel() > 0; }

WeaponData* WeaponsController::GetWeapon(const std::string& id) {
    return S().database ? S().database->GetWeapon(id) : nullptr;
}

const RarityData* WeaponsController::GetRarityData(Rarity rarity) {
    return S().database ? S().database->GetRarityData(rarity) : nullptr;
}

void WeaponsController::UnlockAllWeaponsDev() {
    // Raises each weapon by one level, so those already unlocked climb as well, and one at the top
    // of its ladder stays there.
    for (WeaponData* weapon : S().weapons) weapon->Upgrade();
}

engine::Event<>& WeaponsController::NewWeaponSelected() { return S().newWeaponSelected; }
engine::Event<>& WeaponsController::WeaponUpgraded() { return S().weaponUpgraded; }
engine::Event<>& WeaponsController::WeaponCardsAmountChanged() { return S().weaponCardsAmountChanged; }
engine::Event<WeaponData*>& WeaponsController::WeaponUnlocked() { return S().weaponUnlocked; }
const std::vector<const WeaponUpgrade*>& WeaponsController::KeyUpgradeStages() { return S().keyUpgradeStages; }
