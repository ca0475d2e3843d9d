#pragma once
// The system-message overlay, created once by the first start-up module and kept for the whole run: a
// message line that fades after a while (in real time, so it also fades while the game is paused) and a
// busy panel with a turning icon and a status text. While the busy panel is up, messages are ignored.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class SystemMessage final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    static void ShowMessage(const std::string& message, float duration);
    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(const std::string& message);
    static void HideLoadingPanel();

    // A click on the message text fades it out at once.
    void OnPanelClick();

    // Editor references.
    engine::Ref<engine::ui::RectTransform> messagePanelRectTransform;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::GameObject> loadingPanelObject;
    engine::Ref<engine::ui::Text> loadingStatusText;
    engine::Ref<engine::ui::RectTransform> loadingIconRectTransform;

    bool isLoadingActive() const { return isLoadingActive_; }
    const TweenCasePtr& animationTweenCase() const { return animationTweenCase_; }
    engine::ui::CanvasGroup* messagePanelCanvasGroup() const { return messagePanelCanvasGroup_.get(); }

    // The one live overlay, or null.
    static SystemMessage* floatingMessage();
    static void Reset();

private:
    void Show(const std::string& message, float duration);
    void FadeOut(float duration);
    void SetMessagePanelActive(bool active);
    bool LoadingPanelShown() const;

    TweenCasePtr animationTweenCase_;
    engine::Ref<engine::ui::CanvasGroup> messagePanelCanvasGroup_;
    bool isLoadingActive_ = false;
};

}  // namespace Corvane
