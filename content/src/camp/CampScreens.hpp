#pragma once
// The camp screens' editor data, beyond their layouts: the difficulty tabs of the map panel and how
// many items its preview shows, the shop's tab captions, the workshop's input slots, the item cells of
// a supply row and where the crafting box stands. content/data/camp/CampScreens.json holds the one the
// game uses; the supply bundles are `SupplyBundles` (content/data/camp/SupplyBundles.json).
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"

namespace content {

inline constexpr const char* kCampScreens = "CampScreens";
inline constexpr const char* kSupplyBundles = "SupplyBundles";

class CampScreens : public engine::Asset {
public:
    struct Difficulty {
        std::string caption;  // the tab
        std::string info;     // what the panel says of it, before the raid time
    };
    std::vector<Difficulty> difficulties{{"简单", ""}, {"普通", ""}, {"困难", ""}};
    int dropPreviewCells = 18;
    std::vector<std::string> shopTabs;  // captions of categories 0 to 7
    int workshopSlots = 3;
    int supplyRowCells = 5;
    engine::Vector3 boxStudio{40.0f, -60.0f, 0.0f};  // the crafting box, out of the camp camera's sight

    void Read(engine::AssetReader& reader) override;
};

}  // namespace content
