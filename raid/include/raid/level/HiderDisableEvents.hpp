#pragma once
// A fog-of-war hider that lets a scene object react to being covered or uncovered: it raises its hide
// events when the fog covers it and its reveal events when the fog leaves it.
#include "engine/core/Event.hpp"
#include "engine/fx/FogOfWar.hpp"

class HiderDisableEvents : public engine::FogHider {
public:
    void OnHide() override { EventsToHide.Invoke(); }
    void OnReveal() override { EventsToReveal.Invoke(); }

    engine::Event<> EventsToHide;    // editor
    engine::Event<> EventsToReveal;  // editor
};
