#pragma once
// One row of the map panel's list: the map's icon, name and weather. A closed map says when it opens
// and cannot be chosen.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/MapInfo.hpp"

class SelectMapItem : public engine::Component {
public:
    static constexpr const char* ComingSoon = " 4月中旬上线！";

    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void RefreshInfo(const MapInfo* map);
    void OnClick();
    // The selection mark; a selected row cannot be pressed again.
    void SetSelected(bool selected);

    // --- editor fields and state
    const MapInfo* Item = nullptr;
    engine::Ref<engine::ui::Button> OnClickButton;
    engine::Ref<engine::ui::Image> IconImage, WeatherImage;
    engine::Ref<engine::ui::Text> NameText;
    engine::Ref<engine::GameObject> Select;
};
