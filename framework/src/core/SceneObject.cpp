/*
 * Reads the path and name of a scene object from an asset.
 */
#include "framework/core/SceneObject.hpp"

#include "engine/assets/AssetReader.hpp"

namespace Corvane {

void SceneObject::Read(const engine::AssetReader& reader) {
    reader.Field("path", path);
    reader.Field("name", name);
}

}  // namespace Corvane
