/*
 * Registers the inventory's asset classes with the asset database, each under a text name,
 * covering the item kinds and the records used beside them.
 */
#include "raid/inventory/InventoryAssets.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Armour.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Common.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/InventoryItem_Helmet.hpp"
#include "raid/inventory/InventoryItem_Medicine.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryItem_key.hpp"
#include "raid/inventory/InventoryLoadout.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/weapons/WeaponData.hpp"

// A new asset class of this group needs its own line here as well as its include above.
void RegisterInventoryAssetTypes() {
    using engine::AssetDatabase;
    // The text is independent of the class name as far as the compiler can tell: renaming a class
    // leaves its string behind, and a wrong string still compiles. Keep the pairs together when
    // editing.
    AssetDatabase::RegisterType<InventoryItem_Common>("InventoryItem_Common");
    AssetDatabase::RegisterType<InventoryItem_Weapon>("InventoryItem_Weapon");
    AssetDatabase::RegisterType<InventoryItem_Medicine>("InventoryItem_Medicine");
    AssetDatabase::RegisterType<InventoryItem_Ammo>("InventoryItem_Ammo");
    AssetDatabase::RegisterType<InventoryItem_key>("InventoryItem_key");
    AssetDatabase::RegisterType<InventoryItem_Helmet>("InventoryItem_Helmet");
    AssetDatabase::RegisterType<InventoryItem_Armour>("InventoryItem_Armour");
    AssetDatabase::RegisterType<InventoryItem_Backpack>("InventoryItem_Backpack");
    AssetDatabase::RegisterType<InventoryItem_Head>("InventoryItem_Head");
    AssetDatabase::RegisterType<InventoryItem_Costume>("InventoryItem_Costume");
    // The last three are not item kinds. InventoryLoadout holds references to the item definitions
    // registered above.
    AssetDatabase::RegisterType<MapInfo>("MapInfo");
    AssetDatabase::RegisterType<WeaponData>("WeaponData");
    AssetDatabase::RegisterType<InventoryLoadout>("InventoryLoadout");
}
