#pragma once
// The sky mode toggles: automatic, day or night. The choice is kept under "EnableSkyToggle" (0 automatic,
// 1 day, 2 night; anything else reads as automatic) and restored when the camp starts.
#include "engine/core/Component.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

class SkyToggleGroup : public engine::Component {
public:
    // Starts before the toggle group, which would otherwise switch its first toggle on by itself.
    static constexpr int ExecutionOrder = -1;
    static constexpr const char* Key = "EnableSkyToggle";

    // --- hooks
    void Awake() override;  // attaches the three listeners
    void Start() override;  // turns the stored choice on, as the player's choice would

    // --- the toggles' listeners: only a toggle turning on acts
    void OnToggle_Auto(bool on);
    void OnToggle_Day(bool on);
    void OnToggle_Night(bool on);

    // --- editor fields
    engine::Ref<engine::ui::Toggle> Toggle_Auto, Toggle_Day, Toggle_Night;
    engine::Ref<engine::ui::ToggleGroup> AllTogglesGroup;
};
