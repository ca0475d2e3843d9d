// The camp's screens beyond the warehouse, built into the camp canvas and wired to the camp's buttons:
// map selection, the shop, the workshop with its crafting box, the supply panel and the newcomer popup.
#include "camp/Camp.hpp"
#include "camp/CampScreens.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "camp/shop/ShopUI.hpp"
#include "camp/supply/SupplyAdUI.hpp"
#include "camp/workshop/WorkshopUI.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"

namespace content {
namespace {

template <class Screen>
void Wire(CampMenu& menu, const char* name, Screen* screen) {
    if (engine::ui::Button* button = menu.Button(name); button && screen)
        button->onClick.Add(screen, [screen] { screen->Open(); });
}

}  // namespace

void BuildCampScreens(engine::Transform* canvas, CampMenu& menu) {
    static const CampScreens fallback;
    const CampScreens* found = engine::AssetDatabase::TryGet<CampScreens>(kCampScreens);
    if (!found) engine::Log::Error("[Camp] No \"" + std::string(kCampScreens) + "\": the screens use defaults.");
    const CampScreens& data = found ? *found : fallback;
    const SupplyBundles* bundles = engine::AssetDatabase::TryGet<SupplyBundles>(kSupplyBundles);
    if (!bundles) engine::Log::Error("[Camp] No \"" + std::string(kSupplyBundles) + "\": the supply panel is empty.");

    if (engine::Transform* place = menu.Place(CampMenu::NewcomerRewardPlace)) BuildNewcomerReward(place, bundles);
    Wire(menu, CampMenu::MapButton, BuildMapScreen(canvas, data));
    Wire(menu, CampMenu::ShopButton, BuildShopScreen(canvas, data));
    Wire(menu, CampMenu::WorkshopButton, BuildWorkshopScreen(canvas, data, BuildWorkshopBox(data)));
    Wire(menu, CampMenu::SupplyButton, BuildSupplyScreen(canvas, bundles));
}

void RegisterCampScreenTemplates() {
    RegisterMapScreenTemplates();
    RegisterShopScreenTemplates();
    RegisterWorkshopScreenTemplates();
    RegisterSupplyScreenTemplates();
}

}  // namespace content
