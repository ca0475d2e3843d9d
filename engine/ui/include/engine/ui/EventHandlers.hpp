/*
 * Splits UI events into one-method interfaces, so a component opts in to just the events whose
 * interfaces it inherits. ExecuteEvents finds handlers by dynamic_cast and calls them through a
 * member pointer. Handlers on one object get the same mutable data in turn, so a change by one is
 * seen by the next.
 */
#pragma once
// The handler interfaces the event system calls. A handler is any enabled component on an active object
// that implements the interface.
#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData&) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData&) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData&) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData&) = 0; };
// Implementing this, even with an empty body, ends the upward search of GetEventHandler at that
// object, so its ancestors don't get the click.
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData&) = 0; };
// Lets the handler adjust the drag's data: Slider and Scrollbar clear useDragThreshold here.
struct IInitializePotentialDragHandler { virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData&) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData&) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData&) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData&) = 0; };
struct IDropHandler { virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData&) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData&) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(BaseEventData&) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(BaseEventData&) = 0; };
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(BaseEventData&) = 0; };
// Execute deduces one data type from both the argument and this signature, so the caller must pass
// an AxisEventData, not a BaseEventData reference.
struct IMoveHandler { virtual ~IMoveHandler() = default; virtual void OnMove(AxisEventData&) = 0; };
// Carries no pointer data; Button and Toggle implement it beside IPointerClickHandler.
struct ISubmitHandler { virtual ~ISubmitHandler() = default; virtual void OnSubmit(BaseEventData&) = 0; };
struct ICancelHandler { virtual ~ICancelHandler() = default; virtual void OnCancel(BaseEventData&) = 0; };

}  // namespace engine::ui
