#pragma once
// Base of the controls: interactable flag (and the canvas groups above), a visual transition between
// normal, highlighted, pressed, selected and disabled, and navigation for keyboard and gamepad focus.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Sprite.hpp"

namespace engine::ui {

enum class Transition { None, ColorTint, SpriteSwap, Animation };
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

struct SpriteState {
    Ref<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

// The animator triggers an Animation transition fires.
struct AnimationTriggers {
    std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
                selectedTrigger = "Selected", disabledTrigger = "Disabled";
};

class Selectable;

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable, and every canvas group above allows it.
    bool IsInteractable() const;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    Ref<Graphic> targetGraphic;  // defaults to a graphic on the same object
    Navigation navigation;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    // Focus this control in the current event system.
    void Select();

    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The best interactable control in `dir` (a world-space direction), by the automatic rule.
    Selectable* FindSelectable(Vector3 dir) const;

    static std::vector<Selectable*> allSelectables();

    // Applies the transition when the state changed (the layout pass calls it every frame).
    void UpdateVisualState(bool instant = false);

protected:
    virtual void DoStateTransition(SelectionState state);
    bool hasSelection() const { return hasSelection_; }

private:
    bool interactable_ = true;
    bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
    SelectionState applied_ = SelectionState::Normal;
    bool appliedOnce_ = false;
};

}  // namespace engine::ui
