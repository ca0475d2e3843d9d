#pragma once
// The weapons service's save objects: "Weapon_" + id per weapon, and "weapon_save" for the selection.
#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

class WeaponSave final : public Corvane::ISaveObject {
public:
    void Flush() override {}
    int CardsAmount = 0;
    int UpgradeLevel = 0;  // 0: locked
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(WeaponSave, CardsAmount, UpgradeLevel)
};

class GlobalWeaponsSave final : public Corvane::ISaveObject {
public:
    void Flush() override {}
    int selectedWeaponIndex = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(GlobalWeaponsSave, selectedWeaponIndex)
};
