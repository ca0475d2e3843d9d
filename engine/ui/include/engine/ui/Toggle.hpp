/*
 * Keeps an on/off state behind two public setters that share the private Set and differ only in
 * its notify flag.
 */
#pragma once
// An on/off control, optionally one of a ToggleGroup.
#include "engine/core/Event.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine::ui {

// The two headers include each other. When ToggleGroup.hpp is read first, its class is not yet
// defined here, and this declaration lets the members below compile.
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    Ref<Graphic> graphic;  // the check mark, shown while on
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

private:
    friend class ToggleGroup;
    void Set(bool v, bool notify);
    void InternalToggle();
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
