/*
 * Gathers the camp's registrations into two calls: one for the asset types its data is read as,
 * and one that runs the registrars of the models, warehouse cells, screens and pose character.
 */
#include "camp/Camp.hpp"
#include "camp/CampLayout.hpp"
#include "camp/CampScreens.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "models/ModelSet.hpp"
#include "templates/Templates.hpp"

namespace content {

void RegisterCampAssetTypes() {
    engine::AssetDatabase::RegisterType<CampLayout>("CampLayout");
    engine::AssetDatabase::RegisterType<CampScreens>("CampScreens");
    engine::AssetDatabase::RegisterType<SupplyBundles>("SupplyBundles");
    RegisterModelSetType();
}

void RegisterCampTemplates() {
    RegisterModelTemplates();
    RegisterWarehouseCellTemplate();
    RegisterCampScreenTemplates();
    RegisterPoseCharacterTemplate();
}

}  // namespace content
