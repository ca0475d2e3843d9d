/*
 * Attaches pointer callbacks to UI objects and imitates a click on a button. ClickButton selects
 * the button at once, sends the click on the next frame and clears the selection later, using
 * tweens for the timing.
 */
#include "framework/core/UIExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/BaseEventData.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/ExecuteEvents.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

void UIExtensions::AddEvent(engine::GameObject* gameObject, engine::ui::EventTriggerType triggerType,
                            PointerCall call) {
    if (!gameObject || !call) return;
    auto* trigger = gameObject->GetOrAddComponent<engine::ui::EventTrigger>();
    trigger->Add(triggerType, [call = std::move(call)](engine::ui::BaseEventData& data) {
        // Other kinds of event data fail the cast and are ignored, so call receives pointer data
        // only.
        if (auto* pointer = dynamic_cast<engine::ui::PointerEventData*>(&data)) call(*pointer);
    });
}

void UIExtensions::AddEvent(engine::Component* behaviour, engine::ui::EventTriggerType triggerType,
                            PointerCall call) {
    if (behaviour) AddEvent(behaviour->gameObject(), triggerType, std::move(call));
}

void UIExtensions::ClickButton(engine::ui::Button* button) {
    if (!button) return;
    if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(button->gameObject());
    // The click runs a frame later, when the object may be gone, so the callback holds a Ref and
    // not a raw pointer.
    engine::Ref<engine::GameObject> target = button->gameObject();
    Tween::NextFrame(
        button,
        [target] {
            engine::ui::PointerEventData click;
            click.button = engine::ui::InputButton::Left;
            engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
                target.get(), click, &engine::ui::IPointerClickHandler::OnPointerClick);
        },
        0, true);
    // The 0.2 second delay leaves the button selected for a moment. The event system is looked up
    // again because the current one may have changed by then.
    Tween::DelayedCall(button, 0.2f, [] {
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
    });
}

}  // namespace Corvane
