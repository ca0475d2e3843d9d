/*
 * Points an icon towards an enemy that is out of view. Update compares the target's visibility
 * with isEnabled, so it calls Show and Hide only on a change, then turns the icon and places it
 * within the parent's viewport bounds. Both fades share fadeCase, and each one kills the fade
 * before it.
 */
#include "raid/enemy/OffscreenEnemyIndicator.hpp"

#include <cmath>

#include "KillCase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace {
constexpr float kPi = 3.14159265f;
}

void OffscreenEnemyIndicator::Init(BaseEnemyBehavior* target) {
    enemy = target;
    // The size is read once, so a later change of resolution needs another Init to count.
    screenSize = {float(engine::Screen::width()), float(engine::Screen::height())};
}

// The visible viewport runs from 0 to 1 on both axes, so a side is found by leaving that range.
// Corners are tested before single sides: (1.2, 1.1) gives a quarter of pi, while (1.2, 0.5) gives
// 0. A point inside the range falls through to the last line and points down.
float OffscreenEnemyIndicator::DirectionAngle(engine::Vector2 v) {
    const bool left = v.x<0.0f, right = v.x> 1.0f, bottom = v.y<0.0f, top = v.y> 1.0f;
    if (top && left) return 3.0f * kPi / 4.0f;
    if (top && right) return kPi / 4.0f;
    if (bottom && left) return -3.0f * kPi / 4.0f;
    if (bottom && right) return -kPi / 4.0f;
    if (left) return kPi;
    if (right) return 0.0f;
    if (top) return kPi / 2.0f;
    return -kPi / 2.0f;
}

void OffscreenEnemyIndicator::Update() {
    BaseEnemyBehavior* target = enemy.get();
    engine::Camera* camera = engine::Camera::main();
    if (!target || !camera) return;
    if (target->IsVisible()) {
        if (isEnabled) Hide();
        return;
    }
    if (!isEnabled) Show();
    const engine::Vector3 vp = camera->WorldToViewportPoint(target->Position());
    const engine::Vector2 viewport{vp.x, vp.y};
    transform()->SetLocalRotation(
        engine::math::AngleAxis(DirectionAngle(viewport) * engine::math::Rad2Deg, engine::Vector3(0.0f, 0.0f, 1.0f)));
    if (engine::ui::RectTransform* r = rect.get()) {
        const engine::Vector2 clamped = glm::clamp(viewport, parentViewportMin, parentViewportMax);
        // The offset from the centre times the screen size gives pixels: with a centre of 0.5, a
        // clamped x of 0.9 on a screen 1000 wide lands at 400.
        r->SetAnchoredPosition((clamped - centerViewportPos) * screenSize);
    }
}

void OffscreenEnemyIndicator::Show() {
    isEnabled = true;
    isTransparent = false;
    KillCase(fadeCase);
    if (engine::ui::Image* i = image.get()) fadeCase = Corvane::GraphicTweenCases::DOFade(i, 1.0f, FadeTime);
}

void OffscreenEnemyIndicator::Hide() {
    isEnabled = false;
    KillCase(fadeCase);
    // isTransparent turns true when the fade has finished, or at once when there is no image to
    // fade.
    if (engine::ui::Image* i = image.get())
        fadeCase = Corvane::GraphicTweenCases::DOFade(i, 0.0f, FadeTime)->OnComplete([this] { isTransparent = true; });
    else
        isTransparent = true;
}
