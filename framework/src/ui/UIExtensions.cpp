/*
 * Helpers that attach pointer handlers to objects and play a button click from code. The click is
 * spread over time: select now, click on the next frame, deselect 0.2 seconds after that.
 */
#include "framework/ui/UIExtensions.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

void UIExtensions::AddEvent(engine::GameObject* gameObject, engine::ui::EventTriggerType triggerType,
                            PointerCall call) {
    if (!gameObject || !call) return;
    auto* trigger = gameObject->GetOrAddComponent<engine::ui::EventTrigger>();
    // The trigger hands over general event data, so events that carry no pointer data are dropped
    // here without reaching the call.
    trigger->Add(triggerType, [call = std::move(call)](engine::ui::BaseEventData& data) {
        if (auto* pointer = dynamic_cast<engine::ui::PointerEventData*>(&data)) call(*pointer);
    });
}

void UIExtensions::AddEvent(engine::Component* behaviour, engine::ui::EventTriggerType triggerType,
                            PointerCall call) {
    if (behaviour) AddEvent(behaviour->gameObject(), triggerType, std::move(call));
}

void UIExtensions::ClickButton(engine::ui::Button* button) {
    if (!button) return;
    // Held as a Ref because the click happens a frame later, when the button may no longer exist.
    engine::Ref<engine::GameObject> target(button->gameObject());
    // Without an event system the selection is skipped, but the click still goes out.
    if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(target.get());
    Tween::NextFrame(
        target.get(),
        [target] {
            engine::ui::PointerEventData data;
            data.button = engine::ui::InputButton::Left;
            data.pointerPress = target;
            engine::ui::ExecuteEvents::Execute<engine::ui::IPointerClickHandler>(
                target.get(), data, &engine::ui::IPointerClickHandler::OnPointerClick);
            auto* events = engine::ui::EventSystem::current();
            if (!events) return;
            // The event system is held by Ref too, as it may be destroyed during the delay.
            Tween::DelayedCall(events, 0.2f, [events = engine::Ref<engine::ui::EventSystem>(events)] {
                if (events) events->SetSelectedGameObject(nullptr);
            });
        },
        0, true);
}

}  // namespace Corvane
