/*
 * Holds what navigation arrows share: the arrow object, its target and an optional transform it is
 * fixed to. From construction to destruction the arrow is listed in DistanceToggle.
 */
#include "raid/tutorial/BaseNavigationArrowCase.hpp"

#include "raid/tutorial/DistanceToggle.hpp"

BaseNavigationArrowCase::BaseNavigationArrowCase(engine::GameObject* arrowObject, engine::Transform* parent,
                                                 engine::Vector3 target)
    : targetPosition(target), parentTransform(parent) {
    if (arrowObject) {
        arrowTransform = arrowObject->transform();
        // Detached with its world pose kept, so the former parent no longer moves it.
        arrowObject->transform()->SetParent(nullptr, true);
        arrowObject->SetActive(true);
    }
    DistanceToggle::AddObject(this);
}

// The list holds bare pointers, so the object must leave it before it is gone.
BaseNavigationArrowCase::~BaseNavigationArrowCase() { DistanceToggle::RemoveObject(this); }

void BaseNavigationArrowCase::FixArrowToTarget(engine::Transform* target) {
    fixedTargetTransform = target;
    isArrowFixed = true;
}

void BaseNavigationArrowCase::UnfixArrow() {
    fixedTargetTransform.reset();
    isArrowFixed = false;
}

engine::Vector3 BaseNavigationArrowCase::FlatDirectionFrom(engine::Vector3 from) const {
    engine::Vector3 d = targetPosition - from;
    d.y = 0.0f;
    // Height is ignored: an offset of (3, 5, 4) gives (0.6, 0, 0.8). A length near zero can't be
    // normalised and gives the zero vector.
    return glm::length(d) < 0.00001f ? engine::Vector3(0.0f) : glm::normalize(d);
}
