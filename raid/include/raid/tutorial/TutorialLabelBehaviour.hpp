#pragma once
// A label that floats over an object (a world-space text) at an offset, with an animation component
// (any looping one) that plays while it is shown.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"

class TutorialLabelBehaviour : public engine::Component {
public:
    void Update() override;

    // Follows `parent` + `offset`, shows `text` and plays the animation.
    void Activate(const std::string& text, engine::Transform* parent, engine::Vector3 offset);
    // Hides the label and stops the animation.
    void Disable();

    // Editor fields.
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::Component> labelAnimation;

private:
    engine::Ref<engine::Transform> parentTransform;
    engine::Vector3 offset{0.0f};
};
