#include "camp/Camp.hpp"
#include "camp/CampLayout.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "models/ModelSet.hpp"
#include "templates/Templates.hpp"

namespace content {

void RegisterCampAssetTypes() {
    engine::AssetDatabase::RegisterType<CampLayout>("CampLayout");
    RegisterModelSetType();
}

void RegisterCampTemplates() {
    RegisterModelTemplates();
    RegisterWarehouseCellTemplate();
    RegisterPoseCharacterTemplate();
}

}  // namespace content
