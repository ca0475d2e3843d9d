#pragma once
// Pointer input of one item cell. One gesture on a cell in a scrolling list can mean four things: scroll
// the list, drag the item, open its panel (single click) or move it at once (double click). This tells
// them apart and raises one event per meaning; the cell component binds its handlers to the events.
//
// A mostly vertical drag in a list whose vertical scrollbar is shown goes to the list; every other drag
// drags the item. A click is reported 0.25 s of real time after it happens unless a second click follows
// within that time, which is reported at once as a double click. Real time, because the screens that
// hold cells pause the game.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace inventory_ui_detail {
// Takes the canvas's click under another name, so that the cell's click event can be called
// `OnPointerClick` as the cells and screens know it.
struct ClickReceiver : engine::ui::IPointerClickHandler {
    void OnPointerClick(engine::ui::PointerEventData& data) final { PointerClicked(data); }
    virtual void PointerClicked(engine::ui::PointerEventData& data) = 0;
};
}  // namespace inventory_ui_detail

class InventoryCheckDragHandler : public engine::Component,
                                  public engine::ui::IPointerDownHandler,
                                  public engine::ui::IPointerUpHandler,
                                  public inventory_ui_detail::ClickReceiver,
                                  public engine::ui::IBeginDragHandler,
                                  public engine::ui::IDragHandler,
                                  public engine::ui::IEndDragHandler {
public:
    // --- hooks: the canvas's pointer events of the cell, and the click processing every frame
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void PointerClicked(engine::ui::PointerEventData& data) override;  // the canvas's click
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

    // --- operations
    // Raises OnPointerDoubleClick (for bindings; the game itself never calls it).
    void onDoubleClick();

    // --- fields, in the order the cells and screens know them
    bool IsEquipment = false;     // an equipment-slot cell never scrolls
    bool IsOnScrollRect = false;  // the current drag goes to the scroll view
    bool IsOnDrag = false;        // a drag is in progress
    engine::Event<engine::ui::PointerEventData&> OnBeginDragEvent;
    engine::Event<engine::ui::PointerEventData&> OnDragEvent;
    engine::Event<engine::ui::PointerEventData&> OnEndDragEvent;  // the drop
    engine::Event<> OnPointerClick;
    engine::Event<> OnPointerDoubleClick;
    engine::Ref<engine::ui::ScrollRect> _ScrollRect;  // the list's view; none for equipment cells
    bool IsPointerDown = false;    // a click waits to be processed in the next frame
    float PointerDownTime = 0;     // kept with the other fields; nothing reads it
    engine::Vector3 PointerDownPos{0.0f};
    float lastClickTime;           // real time of the last processed click (none yet: far in the past)
    float clickInterval = 0;       // real time between the last two processed clicks
    float doubleClickTimeLimit = 0.25f;
    bool isSingleClick = false;    // a single click is pending

    InventoryCheckDragHandler();

private:
    // The list may scroll: a list cell whose view shows its vertical scrollbar.
    bool MayScroll() const;
    engine::Routine ReportSingleClick();
};
