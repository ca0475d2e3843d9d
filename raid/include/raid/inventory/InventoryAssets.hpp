#pragma once
// Registers the asset types of items, maps, weapon data and loadouts with the asset database.
void RegisterInventoryAssetTypes();
