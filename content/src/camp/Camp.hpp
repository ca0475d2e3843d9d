#pragma once
// The base camp's scene and its screens, built from content/data/camp (the editor's role).
#include <memory>
#include "camp/scene/CampMenu.hpp"
#include "camp/scene/MainSceneManager.hpp"
#include "camp/warehouse/CwarehouseUI.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/RenderTexture.hpp"

namespace content {

class CampLayout;

inline constexpr const char* kCampLayout = "CampLayout";
inline constexpr const char* kCwarehouseCellTemplate = "CwarehouseInventory_Item";

// The camp's asset types (before the data loads) and its templates (after).
void RegisterCampAssetTypes();
void RegisterCampTemplates();

// The coins, the settings (sky and volume), the camp's buttons and the places other screens fill.
CampMenu* BuildCampHud(engine::Transform* canvas, const CampLayout& layout);
// The warehouse screen under the camp canvas, hidden; `pose` is the preview model's picture.
CwarehouseUI* BuildWarehouseScreen(engine::Transform* canvas, const std::shared_ptr<engine::RenderTexture>& pose);
void RegisterWarehouseCellTemplate();

}  // namespace content
