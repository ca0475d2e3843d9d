#pragma once
// The camp's gift-code panel: a text box and a redeem button. Redeeming hands the typed code to the
// account holder; the button stays off while that request runs, so one press is one request.
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "framework/tween/TweenCase.hpp"

class SDKUI final : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.25f;

    void Awake() override;  // hides the panel, shows its frame, binds the button

    void Open();  // fades in (scaled time), then interactable after 0.25 s of real time
    void Exit();  // button sound, fades out, hidden 0.35 s of real time later
    void 兑换();

    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    engine::Ref<engine::ui::InputField> InputField;
    engine::Ref<engine::ui::Button> 兑换Button;

private:
    void Stop();
    engine::Routine Opening();
    engine::Routine Closing();

    Corvane::TweenCasePtr fade_;
    engine::RoutineHandle sequence_;
};
