#pragma once
// One difficulty tab of the map panel (0, 1 or 2), with the description the panel shows for it.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

class SelectMapUIDifficultyItem : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds OnClick to the button

    // --- operations
    void OnClick();
    void SetSelected(bool selected);

    // --- editor fields
    int Index = 0;
    std::string Info;
    engine::Ref<engine::ui::Button> OnClickButton;
    engine::Ref<engine::GameObject> Select;
};
