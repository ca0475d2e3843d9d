#include "raid/weapons/WeaponsController.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "framework/save/SaveController.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    WeaponDatabase* database = nullptr;
    std::shared_ptr<GlobalWeaponsSave> save;
    engine::Ref<WeaponsController> instance;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void WeaponDatabase::Read(engine::AssetReader& reader) {
    reader.Refs("weapons", refs_);
}

void WeaponDatabase::OnLoaded() {
    weapons.clear();
    for (const auto& ref : refs_)
        if (ref) weapons.push_back(ref.get());
}

WeaponData* WeaponDatabase::GetWeapon(const std::string& id) const {
    for (WeaponData* w : Weapons())
        if (w->id == id) return w;
    engine::Log::Error("Weapon with id ($" + id + ") can't be found");
    return weapons.empty() ? nullptr : weapons.front();
}

WeaponData* WeaponDatabase::GetWeaponByIndex(int index) const {
    if (weapons.empty()) return nullptr;
    const int n = int(weapons.size());
    return weapons[size_t(((index % n) + n) % n)];
}

void WeaponsController::OnDestroy() {
    if (S().instance.get() == this) S() = State{};
}

void WeaponsController::Init(WeaponDatabase* database) {
    State& s = S();
    s.instance = this;
    s.database = database;
    s.save = Corvane::SaveController::GetSaveObject<GlobalWeaponsSave>("weapon_save");
    if (!database) return;
    for (WeaponData* w : database->weapons) w->Init();
}

WeaponsController* WeaponsController::Instance() { return S().instance.get(); }
WeaponDatabase* WeaponsController::Database() { return S().database; }
int WeaponsController::SelectedWeaponIndex() { return S().save ? S().save->selectedWeaponIndex : 0; }

WeaponData* WeaponsController::GetCurrentWeapon() {
    return S().database ? S().database->GetWeaponByIndex(SelectedWeaponIndex()) : nullptr;
}

bool WeaponsController::IsWeaponUnlocked(const WeaponData* weapon) { return weapon && weapon->UpgradeLevel() > 0; }

void WeaponsController::AddCards(const std::vector<WeaponData*>& list) {
    for (WeaponData* weapon : list)
        if (weapon && weapon->save) weapon->save->CardsAmount += 1;
}
