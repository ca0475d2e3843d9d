#pragma once
// One toast: fades in, stays for its time in real time (so it also goes while the game is paused), fades
// out and becomes inactive, which returns it to its MessageUI's pool. A click hides it at once.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class MessageUI_Item final : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    void OnPointerClick(engine::ui::PointerEventData& data) override;

    // For its own HideTime, or for `time` seconds.
    void Show(const std::string& message);
    void Show(const std::string& message, float time);

    float Fade = 1.0f;      // the alpha it fades in to
    float HideTime = 2.0f;  // seconds on screen
    engine::Ref<engine::ui::CanvasGroup> _CanvasGroup;
    engine::Ref<engine::ui::Text> MessageText;

    // The message shown (empty without a text).
    const std::string& text() const;

private:
    engine::Routine Hide(float delay);
    void FadeTo(float alpha, float duration, SimpleCallback done);

    TweenCasePtr fade_;
};

}  // namespace Corvane
