/*
 * Reads the title and icon; the title falls back to the asset's name.
 */
#include "engine/assets/DataObject.hpp"

#include "engine/assets/AssetReader.hpp"

namespace engine {

void DataObject::Read(AssetReader& reader) {
    title_ = name();
    reader.Field("title", title_);
    reader.Field("icon", icon_);
}

}  // namespace engine
