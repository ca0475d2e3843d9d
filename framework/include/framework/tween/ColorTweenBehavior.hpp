/*
 * Plugs a graphic's colour into the generic TweenBehavior through three overrides: read the value,
 * write it, start a case toward an end.
 */
#pragma once
#include "engine/ui/Graphic.hpp"
#include "framework/tween/TweenBehavior.hpp"

namespace Corvane {

// Loops a UI graphic's colour.
class ColorTweenBehavior : public TweenBehavior<engine::ui::Graphic, engine::Color> {
protected:
    engine::Color TargetValue() override;
    void SetTargetValue(const engine::Color& value) override;
    TweenCasePtr StartCase(const engine::Color& end, float time) override;
};

}  // namespace Corvane
