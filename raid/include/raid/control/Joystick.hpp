#pragma once
// The on-screen floating joystick of the raid HUD, the movement source on phones. Its base jumps to where
// the finger lands; the input is the finger's offset from there over the background's half size. It
// follows one pointer: other fingers neither move it nor end it. The HUD page calls Init.
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "raid/control/IControlBehavior.hpp"

class Joystick final : public engine::Component,
                       public IControlBehavior,
                       public engine::ui::IPointerDownHandler,
                       public engine::ui::IInitializePotentialDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IPointerUpHandler {
public:
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    // The joystick of the current scene, or null.
    static Joystick* Instance();

    // Lays the stick out on `canvas`, shows the tutorial pointer when asked, and registers as the
    // movement source when the joystick is the chosen device (otherwise it switches its object off).
    void Init(engine::ui::Canvas* canvas);
    void HideVisuals();
    void ShowVisuals();

    engine::Vector3 MovementInput() const override { return {input.x, 0.0f, input.y}; }
    bool IsMovementInputNonZero() const override { return isActive; }
    void EnableMovementControl() override;
    void DisableMovementControl() override;
    void ResetControl() override;

    engine::Vector3 Input() const { return {input.x, input.y, 0.0f}; }
    engine::Vector3 LookInput() const { return engine::Vector3(0.0f); }
    bool IsLookInputNonZero() const { return false; }
    bool IsActive() const { return isActive; }

    // Editor fields.
    engine::Ref<engine::ui::Image> backgroundImage, handleImage;
    engine::Color backgroundActiveColor = engine::Color::white();
    engine::Color backgroundDisableColor = engine::Color::white();
    engine::Color handleActiveColor = engine::Color::white();
    engine::Color handleDisableColor = engine::Color::white();
    float handleRange = 1.0f;  // how far the handle travels, in background half sizes
    float deadZone = 0.0f;     // input lengths up to this read as zero
    bool useTutorial = false;
    engine::Ref<engine::GameObject> pointerGameObject;  // the tutorial pointer
    engine::Ref<engine::Animator> joystickAnimator;     // plays the tutorial
    engine::Ref<engine::ui::RectTransform> baseRectTransform;  // the area that takes the touches

private:
    static constexpr int kNoPointer = -1000;

    void Drag(engine::Vector2 screenPosition);
    void ApplyColors(engine::Color background, engine::Color handle);

    engine::Ref<engine::ui::RectTransform> backgroundRectTransform, handleRectTransform;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::Camera> canvasCamera;
    bool isActive = false;
    bool canDrag = false;
    engine::Vector2 input{0.0f};
    engine::Vector2 defaultAnchoredPosition{0.0f};
    bool isTutorialDisplayed = false;
    bool hideVisualsActive = false;
    int activePointer = kNoPointer;  // the pointer the stick follows while active
};
