#include "framework/messages/MessageUI_Item.hpp"

#include "engine/ui/PointerEventData.hpp"
#include "framework/tween/TweenExtensions.hpp"
#include "framework/tween/UITweenCases.hpp"

namespace Corvane {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.1f;

}  // namespace

void MessageUI_Item::OnPointerClick(engine::ui::PointerEventData&) { StartCoroutine(Hide(0.0f)); }

void MessageUI_Item::Show(const std::string& message) { Show(message, HideTime); }

void MessageUI_Item::Show(const std::string& message, float time) {
    if (_CanvasGroup) _CanvasGroup->alpha = 0.0f;
    FadeTo(Fade, kFadeInSeconds, nullptr);
    if (MessageText) MessageText->SetText(message);
    if (_CanvasGroup) _CanvasGroup->blocksRaycasts = true;
    transform()->SetAsFirstSibling();
    StartCoroutine(Hide(time));
}

const std::string& MessageUI_Item::text() const {
    static const std::string none;
    return MessageText ? MessageText->text() : none;
}

engine::Routine MessageUI_Item::Hide(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    if (_CanvasGroup) _CanvasGroup->blocksRaycasts = false;
    engine::Ref<engine::GameObject> self(gameObject());
    FadeTo(0.0f, kFadeOutSeconds, [self] {
        if (self) self->SetActive(false);
    });
}

// Real-time fades: toasts also appear and go on screens that pause the game. A new fade replaces the
// running one, so a toast reused or hidden mid-fade is never pulled two ways.
void MessageUI_Item::FadeTo(float alpha, float duration, SimpleCallback done) {
    TweenExtensions::KillActive(fade_);
    fade_.reset();
    if (!_CanvasGroup) {
        if (done) done();
        return;
    }
    fade_ = UITweenCases::DOFade(_CanvasGroup.get(), alpha, duration, 0.0f, true);
    if (done) fade_->OnComplete(std::move(done));
}

}  // namespace Corvane
