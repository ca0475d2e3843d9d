#pragma once
// A UI element that opens its link in the system browser when clicked. Only http and https links with a
// host are opened; anything else (an empty link among them) is logged and nothing opens.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"

class OpenURL final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

    std::string URL;  // editor data
};
