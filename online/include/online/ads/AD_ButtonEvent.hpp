#pragma once
// Turns the button on its own object into an advert button: a press shows a rewarded advert, whose reward
// raises OnAddGoldEvent (editor listeners; in the camp the workshop's luck). The reward belongs to this
// component: gone with it, it is dropped.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"

class AD_ButtonEvent final : public engine::Component {
public:
    void Awake() override;  // finds the button and listens to it

    void OnClick();
    void AddGoldAction();

    engine::Event<> OnAddGoldEvent;
    engine::Ref<engine::ui::Button> SelfButton;
};
