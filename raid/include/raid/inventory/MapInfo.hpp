#pragma once
// One raid map as the camp's map panel and the raid read it. Held in the item data library.
#include <cstdint>
#include <string>

#include "engine/assets/DataLibrary.hpp"
#include "engine/assets/DataObject.hpp"

class MapInfo : public engine::DataObject {
public:
    bool IsOpen = false;         // the map can be chosen
    int32_t SceneIndex = 0;      // build index of the raid scene
    std::string WeatherSprite;   // weather icon of the map row (a sprite name)
    int32_t WorldIndex = 0;      // the map's number, stored as "WorldIndex" at launch
    int32_t GameOverTime = 0;    // raid seconds at difficulty 0
    int32_t DifficultyCost = 0;  // entry fee unit in camp coins

    void Read(engine::AssetReader& reader) override;
};
