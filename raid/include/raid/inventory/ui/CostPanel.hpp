#pragma once
// A small amount display: the coins on the camp screens, the loot value on the raid screens. It shows
// the amount as the player reads amounts (abbreviated when large); a click toasts the full number with
// the panel's label.
#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Text.hpp"

class CostPanel : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    // --- hooks
    void OnPointerClick(engine::ui::PointerEventData& data) override;  // toast "{Message}：{Cost}<sprite=0>"

    // --- operations
    void Set(int cost);

    // --- editor fields and state
    int32_t Cost = 0;     // the amount shown
    std::string Message;  // the label of the click toast
    engine::Ref<engine::ui::Text> text;
};
