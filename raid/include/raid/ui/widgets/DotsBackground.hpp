#pragma once
// The pages' moving-dots background: its colours and speed go into the background graphic's material
// when a page opens. The stand-in renderer has no dots shader, so the graphic also takes the base colour.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "raid/ui/widgets/BackgroundUI.hpp"

class DotsBackground : public engine::Component {
public:
    static int BASE_COLOR_HASH();
    static int DOTS_COLOR_HASH();
    static int MOVING_SPEED_HASH();

    void ApplyParams();

    // Editor fields.
    engine::Ref<BackgroundUI> backgroundImage;
    engine::Color baseColor = engine::Color::white();
    engine::Color dotsColor = engine::Color::white();
    float movingSpeed = 1.0f;
};
