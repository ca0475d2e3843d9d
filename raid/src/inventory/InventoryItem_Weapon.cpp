/*
 * Weapon definition: combines its own durability and capacity with damage and fire rate from the
 * linked weapon data to make its texts. It also looks up the ammunition that sits in the same data
 * library.
 */
#include "raid/inventory/InventoryItem_Weapon.hpp"

#include <algorithm>

#include "ItemTexts.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"

namespace {

// Damage and fire rate shown for a gun: those of its first upgrade entry, zeros without data.
struct ShownNumbers {
    int low = 0, high = 0;
    float rate = 0.0f;
};

ShownNumbers NumbersOf(const InventoryItem_Weapon& gun) {
    ShownNumbers n;
    // Both a missing data reference and a missing first upgrade end up here as null, and the texts
    // then show zeros.
    if (const WeaponUpgrade* u = gun.Data ? gun.Data->GetUpgrade(0) : nullptr) {
        n.low = u->damage.firstValue;
        n.high = u->damage.secondValue;
        n.rate = u->fireRate;
    }
    return n;
}

}  // namespace

// The ammunition name follows in full-width brackets: title "A" with Ammo "B" gives "A（B）".
std::string InventoryItem_Weapon::GetName() const { return title() + "（" + Ammo + "）"; }

std::string InventoryItem_Weapon::GetDes() const {
    using namespace itemtext;
    const ShownNumbers n = NumbersOf(*this);
    // The "#" stands before the maximum because a definition does not know the durability of a
    // particular cell. The shop text shows the maximum alone.
    return "可靠性：#/" + Int(MaxHealth) + "\n" + "伤害：" + Int(n.low) + " - " + Int(n.high) + "\n" + "弹容量：" +
           Int(MaxCapacity) + "发\n" + "射速：" + Float(n.rate) + "发/s" + "\n" + ValueLine();
}

std::string InventoryItem_Weapon::GetShopDes() const {
    using namespace itemtext;
    const ShownNumbers n = NumbersOf(*this);
    return "可靠性：" + Int(MaxHealth) + "  " + "伤害：" + Int(n.low) + " - " + Int(n.high) + "\n" + "弹容量：" +
           Int(MaxCapacity) + "发    " + "射速：" + Float(n.rate) + "发/s";
}

// Returns the ammunition titles of the first library that contains this very object, compared by
// address. The search stops there, so later libraries add nothing, and a weapon found in none
// gives an empty list.
std::vector<std::string> InventoryItem_Weapon::GetFilteredTypeList() const {
    std::vector<std::string> titles;
    for (engine::DataLibrary* library : engine::AssetDatabase::GetAll<engine::DataLibrary>()) {
        const auto& objects = library->objects();
        if (std::find(objects.begin(), objects.end(), this) == objects.end()) continue;
        for (InventoryItem_Ammo* ammo : library->GetAllOfType<InventoryItem_Ammo>()) titles.push_back(ammo->title());
        break;
    }
    return titles;
}

void InventoryItem_Weapon::Read(engine::AssetReader& reader) {
    // Reads the shared fields before the weapon's own.
    InventoryItem::Read(reader);
    reader.Field("MaxHealth", MaxHealth);
    reader.Field("MaxCapacity", MaxCapacity);
    reader.Ref("Data", Data);
    reader.Field("WeaponPrefab", WeaponPrefab);
    reader.Field("Main_WeaponPrefab", Main_WeaponPrefab);
    reader.Field("Ammo", Ammo);
    reader.Field("ReloadAmmoTime", ReloadAmmoTime);
}
