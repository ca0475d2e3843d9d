/*
 * Shows a character's health as a filled bar that stays at an offset from a parent transform and
 * takes the main camera's rotation. Init stores the health source and draws the first state;
 * afterwards OnHealthChanged refreshes the images and text, and FollowUpdate moves the bar.
 * Changes of visibility over time go through Fade, which keeps a single panel tween. While
 * isDisabled is set, health changes are ignored until EnableBar or Init clears it.
 */
#include "raid/characters/HealthbarBehaviour.hpp"

#include <cmath>

#include "KillCase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/ImageTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "raid/characters/IHealth.hpp"

namespace {

// A missing source or a maximum of zero or less gives 0, which also avoids the division. Otherwise
// 80 of 200 gives 0.4, and health above the maximum is capped at 1.
float FillOf(const IHealth* source) {
    if (!source) return 0.0f;
    const float max = source->MaxHealth();
    return max > 0.0f ? std::clamp(source->CurrentHealth() / max, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void HealthbarBehaviour::OnDestroy() {
    KillCase(maskTweenCase);
    KillCase(panelTweenCase);
}

void HealthbarBehaviour::Init(engine::Transform* parent, const IHealth* health, bool always, engine::Vector3 offset,
                              int levelNumber, bool special) {
    targetHealth = health;
    // The raw interface pointer cannot tell whether its object still exists, so the same object is
    // also held as an engine::Object reference. A source that is not an engine::Object leaves this
    // reference empty, and Source then returns null.
    targetOwner = engine::Ref<const engine::Object>(dynamic_cast<const engine::Object*>(health));
    parentTransform = parent;
    defaultOffset = offset;
    level = levelNumber;
    showAlways = always;
    isPanelActive = false;
    isDisabled = false;
    engine::GameObject* bar = BarObject();
    // Detached from its parent, the bar does not inherit scale or rotation; FollowUpdate places it
    // in world space instead.
    bar->transform()->SetParent(nullptr);
    bar->SetActive(true);
    if (auto* image = healthFillImage.get()) image->color = special ? specialHealthbarColor : standartHealthbarColor;
    if (auto* image = shieldImage.get()) image->color = special ? specialShieldColor : standartShieldColor;
    RedrawHealth(health);
    if (auto* group = healthBarCanvasGroup.get()) group->alpha = showAlways ? 1.0f : 0.0f;
    isInitialised = true;
}

void HealthbarBehaviour::RedrawHealth(const IHealth* source) {
    fill = FillOf(source);
    if (auto* image = healthFillImage.get()) image->SetFillAmount(fill);
    if (auto* image = maskFillImage.get()) image->SetFillAmount(fill);
    if (auto* image = shieldImage.get()) image->gameObject()->SetActive(false);
    if (auto* text = healthText.get(); text && source)
        text->SetText(std::to_string(int(std::lround(source->CurrentHealth()))));
}

void HealthbarBehaviour::OnHealthChanged() {
    if (isDisabled) return;
    const IHealth* source = Source();
    fill = FillOf(source);
    if (auto* image = healthFillImage.get()) image->SetFillAmount(fill);
    if (auto* image = maskFillImage.get()) {
        // The health image has already jumped to the new value; the mask trails it for 0.3
        // seconds, slowly at first because of QuintIn.
        KillCase(maskTweenCase);
        maskTweenCase =
            Corvane::ImageTweenCases::DOFillAmount(image, fill, 0.3f)->SetEasing(Corvane::Ease::Type::QuintIn);
    }
    if (auto* text = healthText.get(); text && source)
        text->SetText(std::to_string(int(std::lround(source->CurrentHealth()))));
    if (showAlways) return;
    // isPanelActive limits fades to crossings of full health: 100 to 60 of 100 fades the bar in,
    // 60 to 40 starts nothing, and a return to 100 fades it out.
    if (fill < 1.0f && !isPanelActive) {
        isPanelActive = true;
        Fade(1.0f, 0.5f);
    } else if (fill >= 1.0f && isPanelActive) {
        isPanelActive = false;
        Fade(0.0f, 0.5f);
    }
}

void HealthbarBehaviour::FollowUpdate() {
    if (!isInitialised) return;
    engine::Transform* parent = parentTransform.get();
    if (!parent) return;
    engine::Transform* bar = BarObject()->transform();
    bar->SetPosition(parent->position() + defaultOffset);
    if (engine::Camera* camera = engine::Camera::main()) bar->SetRotation(camera->transform()->rotation());
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) return;
    isDisabled = false;
    BarObject()->SetActive(true);
    Fade(1.0f, 0.3f);
    if (AutoHidebar != -1.0f) {
        // A countdown left from an earlier call would hide the bar too early, so it is stopped
        // before a new one starts. An AutoHidebar of -1 means no countdown.
        if (AutoHidebarCoroutine) StopCoroutine(AutoHidebarCoroutine);
        AutoHidebarCoroutine = StartCoroutine(AutoHide());
    }
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) return;
    isDisabled = true;
    // The callback runs after the fade, when the bar may already be gone, so it holds a reference
    // and checks it.
    engine::Ref<engine::GameObject> bar = BarObject();
    Fade(0.0f, 0.3f, [bar] {
        if (engine::GameObject* go = bar.get()) go->SetActive(false);
    });
}

void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    KillCase(panelTweenCase);
    if (auto* group = healthBarCanvasGroup.get()) group->gameObject()->SetActive(false);
    BarObject()->SetActive(false);
}

void HealthbarBehaviour::Destroy() {
    isDisabled = true;
    engine::Destroy(BarObject());
}

const IHealth* HealthbarBehaviour::Source() const { return targetOwner ? targetHealth : nullptr; }

engine::GameObject* HealthbarBehaviour::BarObject() const {
    engine::Transform* bar = healthBarTransform.get();
    return bar ? bar->gameObject() : gameObject();
}

void HealthbarBehaviour::Fade(float alpha, float time, Corvane::SimpleCallback onComplete) {
    KillCase(panelTweenCase);
    engine::ui::CanvasGroup* group = healthBarCanvasGroup.get();
    if (!group) {
        // With nothing to fade, the callback runs at once, so DisableBar still deactivates the
        // bar.
        if (onComplete) onComplete();
        return;
    }
    panelTweenCase = Corvane::UITweenCases::DOFade(group, alpha, time);
    if (onComplete) panelTweenCase->OnComplete(std::move(onComplete));
}

engine::Routine HealthbarBehaviour::AutoHide() {
    co_await engine::WaitForSeconds{AutoHidebar};
    DisableBar();
}
