/*
 * Shows one kill mark: Play resets the icon and the title and starts Animation, which slides the
 * icon down into place and then fades the title out. A Play during an earlier run stops that run
 * and begins again from the start.
 */
#include "raid/ui/game/KillUI_Item.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

void KillUI_Item::Play(engine::Color color) {
    engine::ui::Image* icon = Icon.get();
    engine::ui::Image* title = Title.get();
    if (icon) {
        icon->gameObject()->SetActive(false);
        icon->color = color;
    }
    if (title) {
        title->gameObject()->SetActive(false);
        // Sets the alpha as well, which the last run may have left at 0.
        title->color = color;
    }
    if (engine::ui::RectTransform* rect = IconTransform.get()) rect->SetAnchoredPosition({0.0f, IconStartY});
    if (animation_) StopCoroutine(animation_);
    animation_ = StartCoroutine(Animation());
}

engine::Routine KillUI_Item::Animation() {
    co_await engine::WaitForSeconds{0.1f};
    if (engine::ui::Image* icon = Icon.get()) icon->gameObject()->SetActive(true);
    if (engine::ui::Image* title = Title.get()) title->gameObject()->SetActive(true);
    if (engine::ui::RectTransform* rect = IconTransform.get()) {
        while (rect->anchoredPosition().y > 0.0f) {
            const engine::Vector2 at = rect->anchoredPosition();
            // IconSpeed is in units per second. A long frame can carry the icon past 0, so the
            // line after the loop puts it exactly there.
            rect->SetAnchoredPosition({at.x, at.y - IconSpeed * engine::Time::deltaTime()});
            co_await engine::NextFrame{};
        }
        rect->SetAnchoredPosition({rect->anchoredPosition().x, 0.0f});
    }
    co_await engine::WaitForSeconds{0.5f};
    if (engine::ui::Image* title = Title.get()) {
        while (title->color.a > 0.0f) {
            engine::Color c = title->color;
            // Alpha falls by 1 per second, and the max keeps the last step from going below 0.
            c.a = std::max(0.0f, c.a - engine::Time::deltaTime());
            title->color = c;
            co_await engine::NextFrame{};
        }
    }
    animation_ = {};
}
