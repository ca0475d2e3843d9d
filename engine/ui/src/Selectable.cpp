/*
 * Tracks whether a control is hovered, pressed or selected, turns that into one visual state, and
 * finds the neighbour to move to on directional input. Event handlers only set flags and call
 * UpdateVisualState, which derives the state and lets DoStateTransition show it as a tint, sprite
 * or animation. Enabled controls sit in a shared registry, which FindSelectable searches.
 * Selection goes through the EventSystem; hasSelection_ follows its OnSelect and OnDeselect
 * callbacks.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/PointerEventData.hpp"

#include <cmath>

#include "Registry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UIAnimator.hpp"

namespace engine::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}
void Selectable::OnEnable() {
    detail::UI().selectables.Add(this);
    // The EventSystem may already hold this object as its selection, in which case the flag is
    // taken over here rather than from a callback.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    // Instant forces the look to be applied even if the state equals the last one.
    UpdateVisualState(true);
}
void Selectable::OnDisable() {
    detail::UI().selectables.Remove(this);
    // Flags are cleared because exit, release or deselect events may not arrive while disabled.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    appliedOnce_ = false;
    DoStateTransition(SelectionState::Normal);
}
void Selectable::OnDestroy() { detail::UI().selectables.Remove(this); }

std::vector<Selectable*> Selectable::allSelectables() { return detail::UI().selectables.Live(); }

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) {
        // A control that can no longer be used gives up the selection, unless the EventSystem is
        // in the middle of a selection change, which must not be nested.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject() &&
                                                      !es->alreadySelecting())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateVisualState();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(transform()); }

// The order is the priority: disabled beats pressed, pressed beats selected, and selected beats
// highlighted. A selected control therefore does not show its hover look.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisualState(bool instant) {
    SelectionState s = currentSelectionState();
    // Skips repeated work, such as restarting an animation trigger, when the state has not
    // changed.
    if (appliedOnce_ && s == applied_ && !instant) return;
    applied_ = s;
    appliedOnce_ = true;
    DoStateTransition(s);
}

// The state's integer value indexes the tables below, so they must stay in the order normal,
// highlighted, pressed, selected, disabled, matching SelectionState.
void Selectable::DoStateTransition(SelectionState state) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    switch (transition) {
        case Transition::None: break;
        case Transition::ColorTint:
            if (Graphic* g = targetGraphic.get()) {
                const Color* c[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                                    &colors.selectedColor, &colors.disabledColor};
                g->SetTransitionTint(*c[int(state)] * colors.colorMultiplier);
            }
            break;
        case Transition::SpriteSwap:
            if (auto* img = dynamic_cast<Image*>(targetGraphic.get())) {
                // The normal state has no sprite of its own; its null entry clears the override so
                // that the image's regular sprite shows.
                const Ref<Sprite>* s[] = {nullptr, &spriteState.highlightedSprite, &spriteState.pressedSprite,
                                          &spriteState.selectedSprite, &spriteState.disabledSprite};
                img->overrideSprite = s[int(state)] ? *s[int(state)] : Ref<Sprite>();
            }
            break;
        case Transition::Animation:
            if (auto* anim = GetComponent<UIAnimator>()) {
                const std::string* t[] = {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger,
                                          &animationTriggers.pressedTrigger, &animationTriggers.selectedTrigger,
                                          &animationTriggers.disabledTrigger};
                // All triggers are reset first so that one still pending from an earlier state
                // cannot fire after the new one.
                for (auto* name : t) anim->ResetTrigger(*name);
                anim->SetTrigger(*t[int(state)]);
            }
            break;
    }
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    // Controls with navigation mode None can be pressed but do not take the selection.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
    // Set even when not interactable; the disabled state still wins in currentSelectionState.
    pointerDown_ = true;
    UpdateVisualState();
}
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    pointerDown_ = false;
    UpdateVisualState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateVisualState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    UpdateVisualState();
}
void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    UpdateVisualState();
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    UpdateVisualState();
}

// Picks the best usable control in the half-space ahead of dir, comparing rectangle centres in
// world space. Looking right, a target at (10, 0) scores 10 / 100 = 0.1, while (10, 10) and (20,
// 0) both score 0.05. Returns null if nothing lies ahead.
Selectable* Selectable::FindSelectable(Vector3 dir) const {
    dir = math::Normalized(dir);
    const RectTransform* rt = RectOf(this);
    Vector3 from = rt ? rt->TransformPoint(Vector3(rt->rect().center(), 0)) : transform()->position();
    float best = 0;
    Selectable* found = nullptr;
    for (Selectable* s : allSelectables()) {
        if (s == this || !s->IsInteractable() || !s->isActiveAndEnabled() ||
            s->navigation.mode == Navigation::Mode::None)
            continue;
        const RectTransform* ort = RectOf(s);
        Vector3 to = ort ? ort->TransformPoint(Vector3(ort->rect().center(), 0)) : s->transform()->position();
        Vector3 v = to - from;
        float dot = glm::dot(dir, v);
        // Drops what lies behind or exactly sideways, and also a control with the same centre, for
        // which the division below would be 0 / 0.
        if (dot <= 0) continue;
        // Favour what lies straight ahead and near: dot / distance squared.
        float score = dot / glm::dot(v, v);
        // Strictly greater, so on a tie the control listed first stays.
        if (score > best) {
            best = score;
            found = s;
        }
    }
    return found;
}

// Explicit mode returns the assigned neighbour even if it is null, with no search as a fallback.
// Otherwise the direction is turned by the control's own rotation, so left means its local left.
// The other three directions work alike.
Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Horizontal)
        return FindSelectable(transform()->rotation() * Vector3(-1, 0, 0));
    return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Horizontal)
        return FindSelectable(transform()->rotation() * Vector3(1, 0, 0));
    return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Vertical)
        return FindSelectable(transform()->rotation() * Vector3(0, 1, 0));
    return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
    if (navigation.mode == Navigation::Mode::Automatic || navigation.mode == Navigation::Mode::Vertical)
        return FindSelectable(transform()->rotation() * Vector3(0, -1, 0));
    return nullptr;
}

void Selectable::OnMove(AxisEventData& data) {
    Selectable* next = nullptr;
    switch (data.moveDir) {
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::None: break;
    }
    // The event is marked used only when the selection is handed on, and an inactive explicit
    // neighbour is not skipped over in favour of the next one.
    if (next && next->isActiveAndEnabled()) {
        data.Use();
        next->Select();
    }
}

}  // namespace engine::ui
