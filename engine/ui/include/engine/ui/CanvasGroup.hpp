#pragma once
// Alpha, interactivity and hit blocking for a whole subtree. Groups multiply down the tree until one that
// ignores its parent groups.
#include "engine/core/Component.hpp"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups at and above `t` make of it (enabled groups only).
    static float AlphaAt(const Transform* t);
    static bool InteractableAt(const Transform* t);
    static bool BlocksRaycastsAt(const Transform* t);
};

}  // namespace engine::ui
