#pragma once
// A move of the keyboard or gamepad navigation.
#include "engine/core/Math.hpp"
#include "engine/ui/BaseEventData.hpp"

namespace engine::ui {

enum class MoveDirection { Left, Up, Right, Down, None };

class AxisEventData : public BaseEventData {
public:
    Vector2 moveVector{0.0f};
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::ui
