/*
 * Keeps a list of handlers, each tagged with an event type, and runs the matching ones when an
 * event reaches the object. Each interface override passes its event data on with its own tag, and
 * one shared function picks the entries. With entries Select A, Drag B, Select C, a select event
 * runs A, then C.
 */
#pragma once
// Lets code attach handlers to any pointer, drag, selection or navigation event of an object without a
// component of its own. Like any handler, it takes those events for its object.
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag, Drop, Scroll, UpdateSelected, Select,
    Deselect, Move, InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel
};

// Implementing every interface makes ExecuteEvents::GetEventHandler stop at this object for all
// these events while the component is active and enabled, even with no entry for the type, so
// objects above don't receive them.
class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                     public IScrollHandler, public IUpdateSelectedHandler, public ISelectHandler,
                     public IDeselectHandler, public IMoveHandler, public ISubmitHandler, public ICancelHandler {
public:
    using Handler = std::function<void(BaseEventData&)>;
    // Entries run in the order added. The same handler added twice runs twice, and there is no
    // removal of a single entry, only Clear.
    void Add(EventTriggerType type, Handler handler) { entries_.push_back({type, std::move(handler)}); }
    void Clear() { entries_.clear(); }
    // Counts entries of all types, including those with an empty handler.
    size_t count() const { return entries_.size(); }

    void OnPointerEnter(PointerEventData& d) override { Fire(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Fire(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Fire(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Fire(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Fire(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Fire(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Fire(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { Fire(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { Fire(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Fire(EventTriggerType::Deselect, d); }
    // The data arrives at the handler as BaseEventData, so one that needs the axis fields has to
    // cast it down.
    void OnMove(AxisEventData& d) override { Fire(EventTriggerType::Move, d); }
    void OnSubmit(BaseEventData& d) override { Fire(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { Fire(EventTriggerType::Cancel, d); }

private:
    void Fire(EventTriggerType type, BaseEventData& d) {
        // Adding to entries_ while looping over it could reallocate the vector and leave the
        // iterator dangling. With the copy, a handler added during an event first runs at the next
        // one, and handlers removed by Clear still finish this one.
        auto copy = entries_;  // a handler may add more
        for (auto& e : copy)
            if (e.type == type && e.handler) e.handler(d);
    }
    struct Entry {
        EventTriggerType type;
        // May be empty: Fire skips it, since calling an empty std::function throws.
        Handler handler;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine::ui
