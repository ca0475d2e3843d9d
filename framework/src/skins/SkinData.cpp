/*
 * Ties a skin to its unlock flag, held in a SkinSave requested from SaveController under the
 * skin's id, so Read has to fill `id` before Init uses it.
 */
#include "framework/skins/SkinData.hpp"

#include "engine/assets/AssetReader.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {

void AbstractSkinData::Read(const engine::AssetReader& reader) { reader.Field("id", id); }

void AbstractSkinData::Init(AbstractSkinDatabase* provider) {
    save_ = SaveController::GetSaveObject<SkinSave>(id);
    if (!save_) save_ = std::make_shared<SkinSave>();
    hash_ = NameHash(id);
    provider_ = provider;
}

void AbstractSkinData::Unlock() {
    if (!save_) save_ = std::make_shared<SkinSave>();
    save_->IsUnlocked = true;
}

}  // namespace Corvane
