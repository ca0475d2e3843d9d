/*
 * Loads custom providers and fall animations by appending them; Drop::Init keeps pointers into
 * both lists, so loading must come first.
 */
#include "raid/drop/DropableItemSettings.hpp"

#include "engine/assets/AssetReader.hpp"

void DropableItemSettings::Read(engine::AssetReader& reader) {
    reader.Objects("customDropItems",
                   [this](engine::AssetReader& r, size_t) { customDropItems.emplace_back().Read(r); });
    reader.Objects("dropAnimations", [this](engine::AssetReader& r, size_t) { dropAnimations.emplace_back().Read(r); });
}
