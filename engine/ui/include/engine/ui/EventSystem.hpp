#pragma once
// Routes pointers, keys and the gamepad to UI objects. Every frame (in the Layout phase) it raycasts the
// mouse and each touch through every canvas raycaster, topmost hit first, and sends enter/exit, down, up,
// click, drag (after the pointer moves past dragThreshold pixels) and scroll. The object that takes a press
// keeps the pointer until release. It also keeps the selected object for keyboard and gamepad focus:
// arrows, the d-pad or the left stick move it, Return / gamepad A submit, Escape / gamepad B cancel.
// Press hooks run before the UI sees a press; one that returns true takes the press (a world-space
// button raycaster uses this).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/AxisEventData.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

class EventSystem : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The most recently enabled event system.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    Ref<GameObject> firstSelectedGameObject;  // selected by the first move when nothing is
    float repeatDelay = 0.5f;                 // seconds before a held direction repeats
    float repeatInterval = 0.1f;
    float scrollPixelsPerNotch = 20.0f;       // wheel notches to scroll distance
    float doubleClickInterval = 0.3f;         // clickCount counts presses this close together

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // Every hit at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    // The topmost object under a pointer (mouse or finger) right now, or null.
    GameObject* ObjectUnderPointer(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeft) const;

    using PressHook = std::function<bool(const PointerEventData&)>;
    int AddPressHook(const Object* owner, PressHook hook);
    void RemovePressHook(int id);

    // One frame of event processing (the Layout phase calls it).
    void Process();

private:
    struct Hook {
        int id;
        std::shared_ptr<Lifetime> owner;
        bool hasOwner;
        PressHook fn;
    };
    PointerEventData& Data(int id);
    void ProcessPointer(PointerEventData& d, bool pressed, bool released, bool canceled, bool hoverOnly);
    void HandleEnterExit(PointerEventData& d, GameObject* newEnter);
    void ProcessNavigation();
    bool RunPressHooks(const PointerEventData& d);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> taken_;  // presses a hook took: the UI ignores them until release
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    MoveDirection heldDir_ = MoveDirection::None;
    float nextRepeat_ = 0;
};

}  // namespace engine::ui
