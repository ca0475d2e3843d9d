#pragma once
// A screen-edge arrow for one enemy (a template piece nothing creates): it fades in while the enemy is
// off screen, points towards it in one of eight directions and sits where the enemy's viewport position
// meets the edge of its parent; it fades out while the enemy is on screen.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "framework/tween/TweenCase.hpp"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class BaseEnemyBehavior;

class OffscreenEnemyIndicator : public engine::Component {
public:
    static constexpr float FadeTime = 0.3f;

    void Update() override;

    void Init(BaseEnemyBehavior* enemy);
    // The arrow's angle (radians about the screen normal) for a viewport position outside 0..1.
    static float DirectionAngle(engine::Vector2 viewport);

    bool IsEnabled() const { return isEnabled; }
    bool IsTransparent() const { return isTransparent; }

    // Editor fields.
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RectTransform> rect;

private:
    void Show();
    void Hide();

    engine::Ref<BaseEnemyBehavior> enemy;
    Corvane::TweenCasePtr fadeCase;
    bool isEnabled = false;
    bool isTransparent = true;
    engine::Vector2 screenSize{0.0f};
    engine::Vector2 centerViewportPos{0.5f};
    engine::Vector2 parentViewportMin{0.0f};
    engine::Vector2 parentViewportMax{1.0f};
};
