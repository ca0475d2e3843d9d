/*
 * Sorts the pointer input on a cell into item drags, list scrolling, single clicks and double
 * clicks. The direction of a drag is judged once, at its start, and IsOnScrollRect carries the
 * choice to the later drag events. A click only raises a flag; Update takes it, measures the time
 * since the click before, and either reports a double click or starts a delayed single one.
 */
#include "raid/inventory/ui/InventoryCheckDragHandler.hpp"

#include <cmath>
#include <limits>

#include "engine/core/Time.hpp"
#include "engine/ui/PointerEventData.hpp"

using engine::ui::PointerEventData;

// The first click of a run must not pair with a click that never happened.
InventoryCheckDragHandler::InventoryCheckDragHandler() : lastClickTime(-std::numeric_limits<float>::infinity()) {}

void InventoryCheckDragHandler::OnPointerDown(PointerEventData& data) {
    // OnBeginDrag measures the direction of the drag from this point.
    PointerDownPos = engine::Vector3(data.position, 0.0f);
}

void InventoryCheckDragHandler::OnPointerUp(PointerEventData&) { IsPointerDown = false; }

// The canvas reports the click of a drag's release before its end; a drag is not a click.
void InventoryCheckDragHandler::PointerClicked(PointerEventData&) {
    if (!IsOnDrag) IsPointerDown = true;
}

bool InventoryCheckDragHandler::MayScroll() const {
    const engine::ui::ScrollRect* view = _ScrollRect.get();
    return !IsEquipment && view && view->verticalScrollbarShown();
}

void InventoryCheckDragHandler::OnBeginDrag(PointerEventData& data) {
    // From a press at (100, 100) to (103, 110), dx is 3 and dy is 10: mostly vertical, so a list
    // that can scroll takes the drag.
    const float dx = std::fabs(data.position.x - PointerDownPos.x);
    const float dy = std::fabs(data.position.y - PointerDownPos.y);
    // An exactly diagonal start drags the item.
    if (MayScroll() && dx < dy) {
        _ScrollRect->OnBeginDrag(data);
        IsOnScrollRect = true;
    } else {
        OnBeginDragEvent.Invoke(data);
        IsOnScrollRect = false;
    }
    IsOnDrag = true;
}

void InventoryCheckDragHandler::OnDrag(PointerEventData& data) {
    if (MayScroll() && IsOnScrollRect)
        _ScrollRect->OnDrag(data);
    else
        OnDragEvent.Invoke(data);
}

void InventoryCheckDragHandler::OnEndDrag(PointerEventData& data) {
    if (MayScroll() && IsOnScrollRect)
        _ScrollRect->OnEndDrag(data);
    else
        OnEndDragEvent.Invoke(data);
    // Cleared only after the end is passed on; until then PointerClicked still ignores the
    // release.
    IsOnDrag = false;
}

void InventoryCheckDragHandler::Update() {
    if (!IsPointerDown) return;
    const float t = engine::Time::realtimeSinceStartup();
    // The first click gives an infinite interval, which is never below the limit.
    clickInterval = t - lastClickTime;
    lastClickTime = t;
    IsPointerDown = false;
    if (clickInterval < doubleClickTimeLimit) {
        // Silences the routine still waiting from the first click, so a double click is not also
        // reported as a single one.
        isSingleClick = false;
        OnPointerDoubleClick.Invoke();
    } else {
        isSingleClick = true;
        StartCoroutine(ReportSingleClick());
    }
}

engine::Routine InventoryCheckDragHandler::ReportSingleClick() {
    // A single click is reported late by the full limit, because only then is it certain that no
    // second click followed.
    co_await engine::WaitForSecondsRealtime{doubleClickTimeLimit};
    if (isSingleClick) OnPointerClick.Invoke();
}

void InventoryCheckDragHandler::onDoubleClick() { OnPointerDoubleClick.Invoke(); }
