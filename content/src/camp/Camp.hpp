#pragma once
// The base camp's scene and its screens, built from content/data/camp (the editor's role).
#include <memory>
#include "camp/scene/CampMenu.hpp"
#include "camp/scene/MainSceneManager.hpp"
#include "camp/warehouse/CwarehouseUI.hpp"
#include "camp/supply/SupplyAdClass.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/RenderTexture.hpp"

class SelectMapUI;
class ShopUI;
class WorkshopUI;
class SupplyAdUI;
class NewcomerRewardUI;

namespace content {

class CampLayout;
class CampScreens;

inline constexpr const char* kCampLayout = "CampLayout";
inline constexpr const char* kCwarehouseCellTemplate = "CwarehouseInventory_Item";
inline constexpr const char* kSelectMapItemTemplate = "SelectMapItem";
inline constexpr const char* kSelectMapUIDropItemTemplate = "SelectMapUIDropItem";
inline constexpr const char* kShopItemTemplate = "ShopItem";
inline constexpr const char* kWorkshopCellTemplate = "WorkshopUI_Item";
inline constexpr const char* kSupplyAdUI_ItemTemplate = "SupplyAdUI_Item";

// The camp's asset types (before the data loads) and its templates (after).
void RegisterCampAssetTypes();
void RegisterCampTemplates();

// The coins, the settings (sky and volume), the camp's buttons and the places other screens fill.
CampMenu* BuildCampHud(engine::Transform* canvas, const CampLayout& layout);
// The warehouse screen under the camp canvas, hidden; `pose` is the preview model's picture.
CwarehouseUI* BuildWarehouseScreen(engine::Transform* canvas, const std::shared_ptr<engine::RenderTexture>& pose);
void RegisterWarehouseCellTemplate();

// Map selection, shop, workshop, supply and the newcomer popup, wired to the camp's buttons
// (CampScreensScene.cpp); each screen's builder lives in its own file.
void BuildCampScreens(engine::Transform* canvas, CampMenu& menu);
void RegisterCampScreenTemplates();
SelectMapUI* BuildMapScreen(engine::Transform* canvas, const CampScreens& data);
void RegisterMapScreenTemplates();
ShopUI* BuildShopScreen(engine::Transform* canvas, const CampScreens& data);
void RegisterShopScreenTemplates();
// The crafting box's studio; answers the picture its camera films.
std::shared_ptr<engine::RenderTexture> BuildWorkshopBox(const CampScreens& data);
WorkshopUI* BuildWorkshopScreen(engine::Transform* canvas, const CampScreens& data,
                                const std::shared_ptr<engine::RenderTexture>& box);
void RegisterWorkshopScreenTemplates();
SupplyAdUI* BuildSupplyScreen(engine::Transform* canvas, const SupplyBundles* bundles);
NewcomerRewardUI* BuildNewcomerReward(engine::Transform* place, const SupplyBundles* bundles);
void RegisterSupplyScreenTemplates();

}  // namespace content
