#pragma once
// A pointer (the mouse or one touch) as the event system tracks it, and what it hit.
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/BaseEventData.hpp"

namespace engine::ui {

class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0;
    Vector3 worldPosition{0.0f};
    Vector2 screenPosition{0.0f};
    int depth = 0;         // draw order within its root canvas (higher is on top)
    int sortingOrder = 0;  // the canvas's render order
    bool overlay = true;
    float cameraDepth = 0;
    bool isValid() const { return bool(gameObject); }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
public:
    // The mouse buttons are -1, -2, -3; touches their finger ids.
    static constexpr int kMouseLeft = -1, kMouseRight = -2, kMouseMiddle = -3;
    int pointerId = kMouseLeft;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f}, delta{0.0f}, pressPosition{0.0f}, scrollDelta{0.0f};
    RaycastResult pointerCurrentRaycast, pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the topmost object under the pointer that got an enter
    Ref<GameObject> pointerPress;     // the object that takes the press (it keeps the pointer)
    Ref<GameObject> rawPointerPress;  // what was hit on press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;  // unscaled
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
