/*
 * A text label that follows a parent transform at a fixed offset; Activate fills and shows it,
 * Disable hides it and stops its animation.
 */
#include "raid/tutorial/TutorialLabelBehaviour.hpp"

#include "engine/core/GameObject.hpp"

void TutorialLabelBehaviour::Update() {
    // With no parent left, the label stays where it last was.
    if (engine::Transform* parent = parentTransform.get()) transform()->SetPosition(parent->position() + offset);
}

void TutorialLabelBehaviour::Activate(const std::string& text, engine::Transform* parent, engine::Vector3 at) {
    parentTransform = parent;
    offset = at;
    if (engine::ui::Text* t = label.get()) t->SetText(text);
    gameObject()->SetActive(true);
    if (engine::Component* animation = labelAnimation.get()) animation->SetEnabled(true);
}

void TutorialLabelBehaviour::Disable() {
    gameObject()->SetActive(false);
    if (engine::Component* animation = labelAnimation.get()) animation->SetEnabled(false);
}
