/*
 * Fades the GoMapFrame group out over 0.5 s after a wait of 0.5 s, then switches its object off
 * once the fade has had its time.
 */
#include "raid/ui/game/TrophyUI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/tween/UITweenCases.hpp"

void TrophyUI::Start() {
    if (GoMapFrame) StartCoroutine(Arrival());
}

engine::Routine TrophyUI::Arrival() {
    co_await engine::WaitForSeconds{0.5f};
    if (engine::ui::CanvasGroup* frame = GoMapFrame.get()) Corvane::UITweenCases::DOFade(frame, 0.0f, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    if (engine::ui::CanvasGroup* frame = GoMapFrame.get()) frame->gameObject()->SetActive(false);
}
