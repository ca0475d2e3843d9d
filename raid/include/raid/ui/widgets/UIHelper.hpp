#pragma once
// Panel sizes of the template's reward panels by the number of items they hold.
#include <array>

#include "engine/core/Math.hpp"

class UIHelper {
public:
    static inline const std::array<engine::Vector2, 6> PANEL_SIZES{
        engine::Vector2(200, 115), engine::Vector2(215, 115), engine::Vector2(240, 115),
        engine::Vector2(268, 115), engine::Vector2(285, 115), engine::Vector2(300, 115)};

    // The entry at `index`; the last one outside the table.
    static engine::Vector2 GetPanelSize(int index) {
        return index >= 0 && index < int(PANEL_SIZES.size()) ? PANEL_SIZES[size_t(index)] : PANEL_SIZES.back();
    }
};
