/*
 * Turns mouse, touch, keyboard and gamepad state into calls on handler interfaces. Process
 * raycasts at each pointer's position, stores the top hit in that pointer's PointerEventData and
 * passes it to ProcessPointer for press, drag, release and click, while HandleEnterExit tracks
 * hover. ProcessNavigation then sends submit, cancel and move to the selected object. Pointer
 * records live in pointers_ between calls because deltas, click counts and captured objects depend
 * on earlier state.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/input/Gamepad.hpp"
#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/EventHandlers.hpp"

#include <algorithm>
#include <cmath>

#include "Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

void EventSystem::OnEnable() { detail::UI().eventSystems.Add(this); }
void EventSystem::OnDisable() { detail::UI().eventSystems.Remove(this); }
void EventSystem::OnDestroy() { detail::UI().eventSystems.Remove(this); }

EventSystem* EventSystem::current() {
    // Searching from the back makes the last active entry in the registry win; with none active
    // the result is null.
    auto live = detail::UI().eventSystems.Live();
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // A select or deselect handler that changes the selection lands here while the outer call is
    // still running. Such a nested request is logged and dropped, not queued.
    if (selecting_) {
        Log::Error("[EventSystem]: SetSelectedGameObject while already selecting");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    // The old object is told while selected_ still points at it, and selected_ moves before
    // OnSelect, so each handler finds itself as the current selection.
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    selected_ = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    auto raycasters = detail::UI().raycasters.Live();
    for (GraphicRaycaster* r : raycasters) r->Raycast(screen, hits);
    // Later-enabled root canvases draw over earlier ones of the same order.
    auto canvases = detail::UI().canvases.Live();
    // Gives the root canvas's place in the live list. A hit without a canvas gets -1 and ranks
    // last, while a root absent from the list gets the list's size and ranks above those in it.
    auto rootIndex = [&](const RaycastResult& h) {
        GraphicRaycaster* m = h.module.get();
        Canvas* c = m ? m->canvas() : nullptr;
        if (!c) return -1;
        Canvas* root = c->rootCanvas();
        auto it = std::find(canvases.begin(), canvases.end(), root);
        return int(it - canvases.begin());
    };
    // Puts the front-most hit first, since Process uses only the front entry. Overlay beats camera
    // canvases, then camera depth and sorting order decide. Hits under the same root compare by
    // draw depth, which would mean nothing between different roots; those use distance, for camera
    // canvases, and then root order. Full ties keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [&](const RaycastResult& a, const RaycastResult& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        int ra = rootIndex(a), rb = rootIndex(b);
        if (ra == rb) {
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.distance < b.distance;
        }
        if (!a.overlay && a.distance != b.distance) return a.distance < b.distance;
        return ra > rb;
    });
    return hits;
}

GameObject* EventSystem::ObjectUnderPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return nullptr;
    return it->second.pointerCurrentRaycast.gameObject.get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const { return ObjectUnderPointer(pointerId) != nullptr; }

int EventSystem::AddPressHook(const Object* owner, PressHook hook) {
    int id = nextHook_++;
    // The separate flag tells a hook that never had an owner from one whose owner is gone:
    // RunPressHooks discards the latter, while the former stays until RemovePressHook.
    hooks_.push_back(Hook{id, owner ? owner->lifetime() : nullptr, owner != nullptr, std::move(hook)});
    return id;
}

void EventSystem::RemovePressHook(int id) { std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; }); }

bool EventSystem::RunPressHooks(const PointerEventData& d) {
    std::erase_if(hooks_, [](const Hook& h) { return h.hasOwner && (!h.owner || !h.owner->alive); });
    // A hook may add or remove hooks while running, so a copy is walked; one removed during the
    // pass can still be called in it. The first to return true ends the pass.
    auto copy = hooks_;
    for (auto& h : copy)
        if (h.fn && h.fn(d)) return true;
    return false;
}

PointerEventData& EventSystem::Data(int id) {
    auto [it, fresh] = pointers_.try_emplace(id);
    if (fresh) it->second.pointerId = id;
    return it->second;
}

void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnter) {
    // With no new target, or no old one that still exists, there is no shared ancestor to look
    // for, so whatever is still hovered gets an exit.
    if (!newEnter || !d.pointerEnter) {
        auto hovered = d.hovered;
        for (auto& h : hovered)
            if (GameObject* g = h.get()) ExecuteEvents::Execute<IPointerExitHandler>(g, d, &IPointerExitHandler::OnPointerExit);
        d.hovered.clear();
        if (!newEnter) {
            d.pointerEnter.reset();
            return;
        }
    }
    if (d.pointerEnter.get() == newEnter && newEnter) return;
    // Exit up to the common ancestor, enter down from it.
    GameObject* common = nullptr;
    // Moving from Panel/A/Icon to Panel/B finds Panel as the nearest shared ancestor: Icon and A
    // get an exit, B gets an enter, and Panel hears nothing. Without a shared ancestor both chains
    // are walked to their roots.
    if (GameObject* old = d.pointerEnter.get()) {
        for (GameObject* a = old; a && !common; a = a->ParentObject())
            for (GameObject* b = newEnter; b; b = b->ParentObject())
                if (a == b) {
                    common = a;
                    break;
                }
        for (GameObject* a = old; a && a != common; a = a->ParentObject()) {
            ExecuteEvents::Execute<IPointerExitHandler>(a, d, &IPointerExitHandler::OnPointerExit);
            std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h.get() == a; });
        }
    }
    d.pointerEnter = newEnter;
    // The chain is collected before any handler runs, so reparenting inside OnPointerEnter can't
    // alter which objects are visited. Children are entered before their parents.
    std::vector<GameObject*> chain;
    for (GameObject* a = newEnter; a && a != common; a = a->ParentObject()) chain.push_back(a);
    for (GameObject* a : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(a, d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.emplace_back(a);
    }
}

// Press, drag and release run in this order within one call, so a press and release reported in
// the same frame still make a full click.
void EventSystem::ProcessPointer(PointerEventData& d, bool pressed, bool released, bool canceled, bool hoverOnly) {
    GameObject* cur = d.pointerCurrentRaycast.gameObject.get();
    // Finger ids are zero or above; the mouse buttons use -1 to -3.
    const bool touch = d.pointerId >= 0;
    if (pressed) {
        d.Reset();
        // A hook that returns true claims the press. The entry in taken_ then keeps drag, up and
        // click from reaching objects until this pointer is released.
        if (RunPressHooks(d)) {
            taken_[d.pointerId] = true;
        } else {
            taken_.erase(d.pointerId);
            d.eligibleForClick = true;
            d.delta = Vector2(0.0f);
            d.dragging = false;
            d.useDragThreshold = true;
            d.pressPosition = d.position;
            d.pointerPressRaycast = d.pointerCurrentRaycast;
            // Pressing anything that doesn't lead to the selected object clears the selection.
            // This precedes OnPointerDown, so the pressed object can select itself without being
            // cleared again.
            if (GameObject* sel = selected_.get(); sel && ExecuteEvents::GetEventHandler<ISelectHandler>(cur) != sel)
                SetSelectedGameObject(nullptr);
            // A finger has no hover before it lands, so its enter events are sent ahead of the
            // down event.
            if (touch && d.pointerEnter.get() != cur) HandleEnterExit(d, cur);
            GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(cur, d, &IPointerDownHandler::OnPointerDown);
            // An object that handles clicks but not downs must still count as pressed, or the
            // release below would never click it.
            if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
            float now = Time::unscaledTime();
            // Presses on the same object count up while each follows the previous one within
            // doubleClickInterval; another object or a longer pause starts again at 1. lastPress
            // was stored by the previous release.
            if (newPressed && newPressed == d.lastPress.get() && now - d.clickTime < doubleClickInterval)
                ++d.clickCount;
            else
                d.clickCount = 1;
            d.clickTime = now;
            d.pointerPress = newPressed;
            d.rawPointerPress = cur;
            d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(cur);
            // Sent before any movement is judged, so the handler can clear useDragThreshold and
            // have the drag begin at once.
            if (GameObject* drag = d.pointerDrag.get())
                ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    const bool taken = taken_.count(d.pointerId) > 0;
    if (!taken && !hoverOnly) {
        // Drag: the object that took the press keeps the pointer wherever it goes.
        if (GameObject* drag = d.pointerDrag.get()) {
            Vector2 moved = d.pressPosition - d.position;
            float t = float(pixelDragThreshold);
            // Comparing squares avoids a root: with a threshold of 10, a move of (6, 8) gives 36 +
            // 64 = 100 and starts the drag. When the threshold is off, it starts even without
            // movement.
            if (!d.dragging && (!d.useDragThreshold || glm::dot(moved, moved) >= t * t)) {
                ExecuteEvents::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
                d.dragging = true;
            }
            // pointerDrag is checked again because OnBeginDrag may have destroyed or cleared the
            // object.
            if (d.dragging && d.pointerDrag) {
                // When a drag begins on an object other than the pressed one, such as a list
                // behind a button, the pressed object gets its up event now and loses the click.
                // An object that is both pressed and dragged keeps its press and can still be
                // clicked.
                if (GameObject* press = d.pointerPress.get(); press && press != d.pointerDrag.get()) {
                    ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
                    d.eligibleForClick = false;
                    d.pointerPress.reset();
                    d.rawPointerPress.reset();
                }
                if (d.IsPointerMoving())
                    if (GameObject* dg = d.pointerDrag.get())
                        ExecuteEvents::Execute<IDragHandler>(dg, d, &IDragHandler::OnDrag);
            }
        }
    }
    // Between press and release a finger's hover is updated here; mouse hover is handled once in
    // Process.
    if (touch && !pressed && !released) HandleEnterExit(d, cur);
    if (released) {
        if (taken) {
            taken_.erase(d.pointerId);
        } else if (!hoverOnly) {
            if (GameObject* press = d.pointerPress.get()) {
                ExecuteEvents::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
                // A click needs the release to land on something that leads to the pressed object.
                // Releasing elsewhere, or a canceled touch, gives only the up event.
                GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(cur);
                if (!canceled && d.pointerPress.get() == clickHandler && d.eligibleForClick)
                    ExecuteEvents::Execute<IPointerClickHandler>(press, d, &IPointerClickHandler::OnPointerClick);
            }
            // The drop precedes OnEndDrag and the reset of pointerDrag, so the receiver can still
            // see what was dragged. Cancelling skips the drop but not OnEndDrag.
            if (d.pointerDrag && d.dragging && !canceled)
                ExecuteEvents::ExecuteHierarchy<IDropHandler>(cur, d, &IDropHandler::OnDrop);
            d.eligibleForClick = false;
            // Must be saved before the reset, as the next press compares against it to count
            // repeated clicks.
            d.lastPress = d.pointerPress;
            d.pointerPress.reset();
            d.rawPointerPress.reset();
            if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
                ExecuteEvents::Execute<IEndDragHandler>(drag, d, &IEndDragHandler::OnEndDrag);
            d.dragging = false;
            d.pointerDrag.reset();
        }
        // A lifted finger hovers over nothing, so every object it was over gets its exit, even if
        // a hook had taken the press.
        if (touch) HandleEnterExit(d, nullptr);
    }
}

void EventSystem::Process() {
    // Mouse: one raycast for all three buttons; hover follows the left button's data.
    if (Input::mousePresent()) {
        Vector2 pos = Input::mousePosition();
        auto hits = RaycastAll(pos);
        RaycastResult top = hits.empty() ? RaycastResult{} : hits.front();
        for (int b = 0; b < 3; ++b) {
            PointerEventData& d = Data(-1 - b);
            // The delta needs the old position, so it is computed before the overwrite. Each
            // button has its own record but gets the same hit and movement.
            d.delta = pos - d.position;
            d.position = pos;
            d.button = InputButton(b);
            d.pointerCurrentRaycast = top;
            ProcessPointer(d, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false, false);
        }
        PointerEventData& left = Data(PointerEventData::kMouseLeft);
        HandleEnterExit(left, top.gameObject.get());
        Vector2 wheel = Input::mouseScrollDelta();
        if (wheel.x != 0 || wheel.y != 0) {
            // Set only around the dispatch, so later events on this record don't carry an old
            // scroll amount.
            left.scrollDelta = wheel * scrollPixelsPerNotch;
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(top.gameObject.get(), left, &IScrollHandler::OnScroll);
            left.scrollDelta = Vector2(0.0f);
        }
    }
    // Touches: each finger is its own pointer, forgotten once it lifts.
    for (const Touch& t : Input::touches()) {
        PointerEventData& d = Data(t.fingerId);
        bool began = t.phase == TouchPhase::Began;
        // A new finger has no earlier position to subtract; using the record's default would
        // report a false jump.
        d.delta = began ? Vector2(0.0f) : t.position - d.position;
        d.position = t.position;
        d.button = InputButton::Left;
        auto hits = RaycastAll(t.position);
        d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(d, began, ended, t.phase == TouchPhase::Canceled, false);
        if (ended) pointers_.erase(t.fingerId);
    }
    ProcessNavigation();
    // Read again because navigation may just have changed the selection.
    if (GameObject* sel = selected_.get()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
}

void EventSystem::ProcessNavigation() {
    if (!sendNavigationEvents) return;
    const Gamepad& pad = Input::gamepad();
    GameObject* sel = selected_.get();
    // An inactive selection counts as none, so a direction press can fall back to
    // firstSelectedGameObject.
    if (sel && !sel->activeInHierarchy()) sel = nullptr;
    // While text is being entered, keys belong to the text field, so only the gamepad navigates,
    // submits or cancels.
    bool typing = Input::textInputWanted();
    if (sel) {
        BaseEventData data;
        bool submit = (!typing && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) ||
                      pad.WasPressedThisFrame(GamepadButton::A);
        bool cancel = (!typing && Input::GetKeyDown(KeyCode::Escape)) || pad.WasPressedThisFrame(GamepadButton::B);
        if (submit) ExecuteEvents::Execute<ISubmitHandler>(sel, data, &ISubmitHandler::OnSubmit);
        data.Reset();
        // If the submit handler moved the selection, the old object no longer gets the cancel.
        if (cancel && selected_.get() == sel) ExecuteEvents::Execute<ICancelHandler>(sel, data, &ICancelHandler::OnCancel);
    }
    Vector2 v(0.0f);
    if (!typing) {
        v.x += float(Input::GetKey(KeyCode::RightArrow)) - float(Input::GetKey(KeyCode::LeftArrow));
        v.y += float(Input::GetKey(KeyCode::UpArrow)) - float(Input::GetKey(KeyCode::DownArrow));
    }
    v.x += float(pad.IsPressed(GamepadButton::DpadRight)) - float(pad.IsPressed(GamepadButton::DpadLeft));
    v.y += float(pad.IsPressed(GamepadButton::DpadUp)) - float(pad.IsPressed(GamepadButton::DpadDown));
    Vector2 stick = pad.leftStick();
    // Past half deflection on either axis the whole stick vector is added; below that it is
    // ignored, so slight drift doesn't navigate.
    if (std::fabs(stick.x) > 0.5f || std::fabs(stick.y) > 0.5f) v += stick;
    MoveDirection dir = MoveDirection::None;
    if (std::fabs(v.x) > 1e-3f || std::fabs(v.y) > 1e-3f) {
        // The stronger axis decides, and a tie goes to vertical: (0.6, 0.6) gives Up.
        if (std::fabs(v.x) > std::fabs(v.y))
            dir = v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        else
            dir = v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    if (dir == MoveDirection::None) {
        // Forgetting the held direction lets the next press fire at once, even in the same
        // direction.
        heldDir_ = MoveDirection::None;
        return;
    }
    float now = Time::unscaledTime();
    // A new direction fires immediately, a held one when its repeat time comes. With repeatDelay
    // 0.5 and repeatInterval 0.1, holding fires at about 0, 0.5 and 0.6 seconds. The small margin
    // absorbs float rounding.
    bool fire = dir != heldDir_ || now + 1e-6f >= nextRepeat_;
    if (!fire) return;
    // Must run before heldDir_ is updated, since the comparison picks the long first delay or the
    // short repeat.
    nextRepeat_ = now + (dir != heldDir_ ? repeatDelay : repeatInterval);
    heldDir_ = dir;
    // With nothing selected, the first direction press only selects the starting object and sends
    // no move.
    if (!sel) {
        if (GameObject* first = firstSelectedGameObject.get(); first && first->activeInHierarchy())
            SetSelectedGameObject(first);
        return;
    }
    AxisEventData a;
    a.moveDir = dir;
    a.moveVector = v;
    ExecuteEvents::Execute<IMoveHandler>(sel, a, &IMoveHandler::OnMove);
}

}  // namespace engine::ui
