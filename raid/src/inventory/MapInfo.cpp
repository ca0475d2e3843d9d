/*
 * Loads a map record by field name: the base class reads its part first, then the six map fields
 * follow.
 */
#include "raid/inventory/MapInfo.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/assets/DataObject.hpp"

void MapInfo::Read(engine::AssetReader& reader) {
    DataObject::Read(reader);
    reader.Field("IsOpen", IsOpen);
    reader.Field("SceneIndex", SceneIndex);
    reader.Field("WeatherSprite", WeatherSprite);
    reader.Field("WorldIndex", WorldIndex);
    reader.Field("GameOverTime", GameOverTime);
    reader.Field("DifficultyCost", DifficultyCost);
}
