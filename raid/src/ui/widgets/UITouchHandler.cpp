/*
 * Turns pointer events into a floating virtual stick: a press sets the centre, a drag moves the
 * absolute position, and after release the centre drifts to the last pointer position. The methods
 * share one State obtained from ServiceState. Each change of position ends in Recompute, so the
 * clamped offset that GetInputDirection tests stays in step with the two points.
 */
#include "raid/ui/widgets/UITouchHandler.hpp"

#include <algorithm>

#include "ServiceState.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace {

struct State {
    bool enabled = true;
    bool isPointerDown = false;
    float clampedOffset = 0.0f;
    engine::Vector2 center{0.0f};
    engine::Vector2 absolutePosition{0.0f};
};

State& S() { return ServiceState<State>(); }

}  // namespace

void UITouchHandler::Recompute() {
    State& s = S();
    const float range = maxOffset - minOffset;
    const float length = glm::length(s.absolutePosition - s.center);
    // With minOffset 10 and maxOffset 110, a drag of 60 gives (60 - 10) / 100 = 0.5. Without a
    // positive range the division is skipped and the value becomes an on/off step at minOffset.
    s.clampedOffset =
        range > 0.0f ? std::clamp((length - minOffset) / range, 0.0f, 1.0f) : (length > minOffset ? 1.0f : 0.0f);
}

void UITouchHandler::OnPointerDown(engine::ui::PointerEventData& data) {
    State& s = S();
    s.center = s.absolutePosition = data.position;
    s.isPointerDown = true;
    Recompute();
}

void UITouchHandler::OnDrag(engine::ui::PointerEventData& data) {
    State& s = S();
    s.absolutePosition = data.position;
    const engine::Vector2 offset = s.absolutePosition - s.center;
    const float length = glm::length(offset);
    // A pointer beyond maxOffset pulls the centre along: with maxOffset 100 and an offset of 150,
    // the centre moves 50 and the distance is 100 again.
    if (length > maxOffset && length > 0.0f) s.center = s.absolutePosition - offset / length * maxOffset;
    Recompute();
}

void UITouchHandler::OnPointerUp(engine::ui::PointerEventData&) { S().isPointerDown = false; }

void UITouchHandler::Update() {
    State& s = S();
    if (s.isPointerDown) return;
    // The upper clamp keeps a long frame from carrying the centre past the pointer position.
    const float t = std::clamp(snappingLerp * engine::Time::deltaTime(), 0.0f, 1.0f);
    s.center += (s.absolutePosition - s.center) * t;
    Recompute();
}

engine::Vector3 UITouchHandler::GetInputDirection() {
    const State& s = S();
    if (!s.isPointerDown || s.clampedOffset <= 0.0f) return engine::Vector3(0.0f);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f);
    const engine::Vector3 a = camera->ScreenToWorldPoint(engine::Vector3(s.center, 1.0f));
    const engine::Vector3 b = camera->ScreenToWorldPoint(engine::Vector3(s.absolutePosition, 1.0f));
    return engine::math::Normalized(b - a);
}

bool& UITouchHandler::Enabled() { return S().enabled; }
bool UITouchHandler::IsPointerDown() { return S().isPointerDown; }
float UITouchHandler::ClampedOffset() { return S().clampedOffset; }
engine::Vector2 UITouchHandler::Center() { return S().center; }
engine::Vector2 UITouchHandler::AbsolutePosition() { return S().absolutePosition; }
