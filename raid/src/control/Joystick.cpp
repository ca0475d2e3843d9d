/*
 * Turns the touches of one finger into a movement vector. A press moves the background under the
 * finger and records its pointer id, drags by that pointer become an input of at most unit length,
 * and its release puts everything back to rest. Init has to run first, because it caches the
 * rects, the camera and the rest position that the handlers use. The stick becomes the current
 * control only if the UI joystick is the chosen input; otherwise its object is switched off.
 */
#include "raid/control/Joystick.hpp"

#include <glm/geometric.hpp>

#include "engine/core/Loop.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "framework/core/WorldSpaceRaycaster.hpp"
#include "raid/control/Control.hpp"

using engine::Vector2;
using engine::ui::PointerEventData;

namespace {

engine::Ref<Joystick>& InstanceRef() {
    static engine::Ref<Joystick> instance;
    static const bool hooked = (engine::Loop::AddResetHook([] { instance.reset(); }), true);
    (void)hooked;
    return instance;
}

engine::Color WithAlpha(engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

Joystick* Joystick::Instance() { return InstanceRef().get(); }

void Joystick::Init(engine::ui::Canvas* targetCanvas) {
    canvas = targetCanvas;
    // In other render modes the camera stays null, and that null is passed on to the coordinate
    // conversions.
    canvasCamera = targetCanvas && targetCanvas->renderMode == engine::ui::RenderMode::ScreenSpaceCamera
                       ? targetCanvas->worldCamera.get()
                       : nullptr;
    InstanceRef() = this;
    if (!baseRectTransform) baseRectTransform = engine::ui::RectOf(this);
    backgroundRectTransform = backgroundImage ? engine::ui::RectOf(backgroundImage.get()) : nullptr;
    handleRectTransform = handleImage ? engine::ui::RectOf(handleImage.get()) : nullptr;
    for (engine::ui::RectTransform* rect : {backgroundRectTransform.get(), handleRectTransform.get()}) {
        if (!rect) continue;
        // With pivot and anchors centred, an anchored position is an offset from the parent's
        // middle, so zero is the handle's rest position.
        rect->SetPivot(Vector2(0.5f));
        rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    }
    if (handleRectTransform) handleRectTransform->SetAnchoredPosition(Vector2(0.0f));
    isActive = false;
    activePointer = kNoPointer;

    isTutorialDisplayed = useTutorial;
    if (joystickAnimator) joystickAnimator->SetEnabled(useTutorial);
    if (pointerGameObject) pointerGameObject->SetActive(useTutorial);

    ApplyColors(backgroundDisableColor, handleDisableColor);
    // Taken after the anchors are set, so the position ResetControl restores is measured from the
    // same anchors.
    if (backgroundRectTransform) defaultAnchoredPosition = backgroundRectTransform->anchoredPosition();

    if (Control::GetInputType() == InputType::UIJoystick) {
        Control::SetControl(this);
        canDrag = true;
    } else {
        gameObject()->SetActive(false);
    }
}

void Joystick::OnPointerDown(PointerEventData& data) {
    // Runs before the check for a steering finger, so a second finger's press still reaches the
    // world-space raycast.
    const bool taken = Corvane::WorldSpaceRaycaster::Raycast(data);
    if (isActive) return;  // another finger steers: this one neither moves nor ends the stick
    if (taken) {
        canDrag = false;
        return;
    }
    canDrag = true;
    if (isTutorialDisplayed) {
        if (joystickAnimator) joystickAnimator->SetEnabled(false);
        if (pointerGameObject) pointerGameObject->SetActive(false);
        isTutorialDisplayed = false;
    }
    engine::ui::RectTransform* base = baseRectTransform.get();
    engine::ui::RectTransform* background = backgroundRectTransform.get();
    if (base && background) {
        Vector2 local;
        if (engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(base, data.position,
                                                                                 canvasCamera.get(), local)) {
            // The local point is relative to the base's pivot, while an anchored position is
            // relative to the anchor. For a 400x200 base with pivot (0, 0) and centred anchors,
            // local (300, 150) becomes (100, 50).
            Vector2 size = base->rect().size();
            background->SetAnchoredPosition(local - background->anchorMin() * size + base->pivot() * size);
        }
    }
    ApplyColors(backgroundActiveColor, handleActiveColor);
    isActive = true;
    activePointer = data.pointerId;
    OnMovementInputActivated.Invoke();
    // Comes last because Drag needs both flags set and the background already under the finger.
    // Listeners of the event above run before this first input is computed.
    Drag(data.position);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& data) {
    // The stick follows the finger from the first pixel.
    data.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEventData& data) {
    if (data.pointerId != activePointer) return;
    Drag(data.position);
}

void Joystick::Drag(Vector2 screenPosition) {
    if (!isActive || !canDrag) return;
    engine::ui::RectTransform* background = backgroundRectTransform.get();
    if (!background) return;
    Vector2 half = background->rect().size() * 0.5f;
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // A background without size cannot measure a drag.
    if (half.x <= 0 || half.y <= 0 || scale <= 0) {
        input = Vector2(0.0f);
        return;
    }
    Vector2 centre = engine::ui::RectTransformUtility::WorldToScreenPoint(canvasCamera.get(), background->position());
    // Dividing by the half size in screen pixels makes 1 the background's edge. With a half size
    // of 100 and a scale of 2, a finger 100 pixels right of the centre gives 0.5, and one 300
    // pixels away gives 1.5, which is cut to 1.
    Vector2 offset = (screenPosition - centre) / (half * scale);
    float magnitude = glm::length(offset);
    // The dead zone cuts off without rescaling: with 0.2, a length of 0.2 gives zero and 0.21
    // stays 0.21.
    if (magnitude <= deadZone)
        input = Vector2(0.0f);
    else if (magnitude > 1.0f)
        input = offset / magnitude;
    else
        input = offset;
    // Handle positions are in canvas units, so the scale is left out: input 0.5, half size 100 and
    // range 0.8 move it by 40.
    if (handleRectTransform) handleRectTransform->SetAnchoredPosition(input * half * handleRange);
}

void Joystick::OnPointerUp(PointerEventData& data) {
    Corvane::WorldSpaceRaycaster::OnPointerUp(data);
    if (isActive && data.pointerId == activePointer) ResetControl();
}

void Joystick::ResetControl() {
    isActive = false;
    activePointer = kNoPointer;
    ApplyColors(backgroundDisableColor, handleDisableColor);
    if (backgroundRectTransform) backgroundRectTransform->SetAnchoredPosition(defaultAnchoredPosition);
    input = Vector2(0.0f);
    if (handleRectTransform) handleRectTransform->SetAnchoredPosition(Vector2(0.0f));
}

void Joystick::ApplyColors(engine::Color background, engine::Color handle) {
    // Both images take the disabled background's alpha, whatever alpha the given colours carry.
    // While the visuals are hidden it is zero, so a press or release does not bring them back.
    const float alpha = hideVisualsActive ? 0.0f : backgroundDisableColor.a;
    if (backgroundImage) backgroundImage->color = WithAlpha(background, alpha);
    if (handleImage) handleImage->color = WithAlpha(handle, alpha);
}

void Joystick::HideVisuals() {
    hideVisualsActive = true;
    if (backgroundImage) backgroundImage->color.a = 0.0f;
    if (handleImage) handleImage->color.a = 0.0f;
}

void Joystick::ShowVisuals() {
    hideVisualsActive = false;
    if (backgroundImage) backgroundImage->color.a = 1.0f;
    if (handleImage) handleImage->color.a = 1.0f;
}

void Joystick::EnableMovementControl() { gameObject()->SetActive(true); }

void Joystick::DisableMovementControl() {
    gameObject()->SetActive(false);
    // Called directly as well, so the input is cleared even if OnDisable found no held stick.
    ResetControl();
}

void Joystick::OnDisable() {
    // A stick that is hidden while held must not keep steering.
    if (isActive) ResetControl();
}

void Joystick::OnDestroy() {
    // A later joystick may have taken over the reference by now, and its registration must stay.
    if (InstanceRef() == this) InstanceRef().reset();
}
