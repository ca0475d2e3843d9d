#pragma once
// Event helpers for UI objects and controls.
#include <functional>

#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace Corvane {

class UIExtensions {
public:
    using PointerCall = std::function<void(engine::ui::PointerEventData& data)>;

    // Adds an event-trigger entry (and the trigger, when the object has none) that passes the pointer
    // data of that event kind to `call`. Events that carry no pointer data never reach it.
    static void AddEvent(engine::GameObject* gameObject, engine::ui::EventTriggerType triggerType, PointerCall call);
    static void AddEvent(engine::Component* behaviour, engine::ui::EventTriggerType triggerType, PointerCall call);

    // Clicks a button from code as a tap would: selects it in the event system, sends it a left-button
    // click on the next frame (real time) and clears the selection 0.2 s later (scaled time). Runs on
    // the tween engine's delayed calls, bound to the button, so nothing happens once it is gone.
    static void ClickButton(engine::ui::Button* button);
};

}  // namespace Corvane
