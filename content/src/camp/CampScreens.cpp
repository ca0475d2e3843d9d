/*
 * Reads the camp screens' settings from their asset, with the counts checked against a range of 1
 * to 64.
 */
#include "camp/CampScreens.hpp"

#include "engine/assets/AssetReader.hpp"

namespace content {

void CampScreens::Read(engine::AssetReader& reader) {
    // Without the clear, the asset's tabs would follow the three built-in ones; without the test,
    // an asset lacking this key would lose them.
    if (reader.Has("difficulties")) difficulties.clear();
    reader.Objects("difficulties", [this](engine::AssetReader& d, size_t) {
        Difficulty difficulty;
        d.Field("caption", difficulty.caption);
        d.Field("info", difficulty.info);
        difficulties.push_back(difficulty);
    });
    const auto atLeastOne = [](int n) { return n >= 1 && n <= 64; };
    reader.Field("dropPreviewCells", dropPreviewCells, atLeastOne, "must be 1 to 64");
    reader.Field("shopTabs", shopTabs);
    reader.Field("workshopSlots", workshopSlots, atLeastOne, "must be 1 to 64");
    reader.Field("supplyRowCells", supplyRowCells, atLeastOne, "must be 1 to 64");
    reader.Field("boxStudio", boxStudio);
}

}  // namespace content
