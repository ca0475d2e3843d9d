#pragma once
// A floating health bar in world space, carried by the player and every enemy. It follows the transform
// it was initialised with (its owner calls FollowUpdate), shows the current over the maximum health of
// its source and drains a mask over the lost part. Unless shown always it fades in when the health
// drops below full and out when it is full again.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "framework/tween/TweenCase.hpp"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class IHealth;

class HealthbarBehaviour : public engine::Component {
public:
    void OnDestroy() override;

    // Detaches the bar from its parent and draws it for `targetHealth`; `special` picks the special
    // colours (an elite enemy).
    void Init(engine::Transform* parent, const IHealth* targetHealth, bool showAlways, engine::Vector3 defaultOffset,
              int level, bool special);
    void RedrawHealth(const IHealth* source);
    void OnHealthChanged();
    // At the parent's position plus the offset, facing as the main camera does.
    void FollowUpdate();
    void EnableBar();
    void DisableBar();
    void ForceDisable();
    void Destroy();

    engine::Transform* HealthBarTransform() const { return healthBarTransform.get(); }
    engine::Vector3 HealthbarOffset() const { return healthbarOffset; }
    bool IsInitialised() const { return isInitialised; }
    bool IsPanelActive() const { return isPanelActive; }
    bool IsDisabled() const { return isDisabled; }
    int Level() const { return level; }
    // The fill drawn now (current over maximum health).
    float Fill() const { return fill; }

    // Editor fields.
    engine::Ref<engine::Transform> healthBarTransform;  // the bar object (this one when unset)
    engine::Vector3 healthbarOffset{0.0f};              // not used
    float AutoHidebar = -1.0f;                          // seconds until an enabled bar hides; -1 never
    engine::Ref<engine::ui::CanvasGroup> healthBarCanvasGroup;
    engine::Ref<engine::ui::Image> healthFillImage;
    engine::Ref<engine::ui::Image> maskFillImage;
    engine::Ref<engine::ui::Text> healthText;
    engine::Ref<engine::ui::Image> shieldImage;
    engine::Color standartHealthbarColor{0.85f, 0.2f, 0.2f, 1.0f};
    engine::Color specialHealthbarColor{0.95f, 0.8f, 0.2f, 1.0f};
    engine::Color standartShieldColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color specialShieldColor{0.95f, 0.8f, 0.2f, 1.0f};

private:
    const IHealth* Source() const;
    engine::GameObject* BarObject() const;
    void Fade(float alpha, float time, Corvane::SimpleCallback onComplete = nullptr);
    engine::Routine AutoHide();

    const IHealth* targetHealth = nullptr;
    engine::Ref<const engine::Object> targetOwner;  // read only while the source's object lives
    engine::Ref<engine::Transform> parentTransform;
    bool showAlways = false;
    engine::Vector3 defaultOffset{0.0f};
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    int level = 0;
    float fill = 1.0f;
    Corvane::TweenCasePtr maskTweenCase;
    Corvane::TweenCasePtr panelTweenCase;
    engine::RoutineHandle AutoHidebarCoroutine;
};
