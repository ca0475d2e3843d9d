#include "framework/core/UIExtensions.hpp"

#include "engine/ui/Controls.hpp"
#include "engine/ui/EventSystem.hpp"
#include "framework/tween/Tween.hpp"

namespace Corvane {

void UIExtensions::ClickButton(engine::ui::Button* button) {
    if (!button) return;
    if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(button->gameObject());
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
    Tween::DelayedCall(button, 0.2f, [] {
        if (auto* events = engine::ui::EventSystem::current()) events->SetSelectedGameObject(nullptr);
    });
}

}  // namespace Corvane
