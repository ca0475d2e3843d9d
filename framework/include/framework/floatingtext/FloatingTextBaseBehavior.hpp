#pragma once
// Base of every floating-text kind: a text widget and the animation's end callback. A kind's template
// carries one on its root; the controller's pool hands out copies and `Activate` starts the animation,
// at whose end the copy deactivates itself and so returns to its pool.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Text.hpp"
#include "framework/core/Callbacks.hpp"

namespace Corvane {

class FloatingTextBaseBehavior : public engine::Component {
public:
    // Notes the local scale the copy was made with, which the kinds animate back to.
    void Awake() override;
    // The base kind sets text and colour and ends at once.
    virtual void Activate(const std::string& text, float scaleMultiplier, engine::Color color);
    // Raises OnAnimationCompleted when set.
    void InvokeCompleteEvent();

    engine::Ref<engine::ui::Text> textRef;
    SimpleCallback OnAnimationCompleted;

    // The local scale at creation.
    engine::Vector3 DefaultScale() const { return defaultScale; }

protected:
    static void SetText(engine::ui::Text* widget, const std::string& text);
    // Deactivates the copy (back to its pool).
    void Disable();

    engine::Vector3 defaultScale{1.0f};
};

}  // namespace Corvane
