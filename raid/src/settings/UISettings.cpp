/*
 * Runs the settings page: fits the panel to its visible rows, slides it in and out and fades the
 * background alongside. A close click or a press on the background asks the controller to hide the
 * page. The controller is told that the page has opened or closed when the background fade ends,
 * or at once if there is no background, so each path through the animations has to make that call.
 */
#include "raid/settings/UISettings.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "framework/core/UIExtensions.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/settings/SettingsElementsGroup.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

namespace {

// Where the panel starts when shown and ends when hidden.
constexpr float kHiddenY = -2000.0f;
constexpr float kDuration = 0.3f;

}  // namespace

void UISettings::Init() {
    if (engine::ui::Button* close = closeButton.get()) close->onClick.Add(this, [this] { OnCloseButtonClicked(); });
    if (engine::ui::Image* background = backgroundImage.get()) {
        Corvane::UIExtensions::AddEvent(background, engine::ui::EventTriggerType::PointerDown,
                                        [this](engine::ui::PointerEventData&) { OnBackgroundClicked(); });
        // The alpha must be saved before the first show sets it to 0, since the fade in uses it as
        // its target.
        defaultAlpha = background->color.a;
    }
}

void UISettings::OnCloseButtonClicked() {
    ButtonSound::Play();
    Corvane::UIController::HidePage<UISettings>();
}

// Closes without the button sound, unlike the close button.
void UISettings::OnBackgroundClicked() { Corvane::UIController::HidePage<UISettings>(); }

void UISettings::RecalculatePanelSize() {
    engine::ui::RectTransform* content = contentRectTransform.get();
    engine::ui::RectTransform* panel = panelRectTransform.get();
    if (!content || !panel) return;
    // The height starts from the size of the content's delta, whatever its sign, and grows by each
    // counted row: a delta of -40 with rows of 100 and 100 gives 240.
    float height = std::fabs(content->sizeDelta().y);
    for (engine::Transform* child : content->children()) {
        engine::GameObject* row = child->gameObject();
        const SettingsElementsGroup* group = row->GetComponent<SettingsElementsGroup>();
        // A group's own object can be active while all its buttons are hidden, so its children
        // decide. Such a group adds no height.
        const bool counted = group ? group->IsGroupActive() : row->activeSelf();
        if (!counted) continue;
        if (engine::ui::RectTransform* rect = engine::ui::RectOf(row)) height += rect->rect().height;
    }
    // Only the height changes; the width is kept.
    panel->SetSizeDelta(engine::Vector2(panel->sizeDelta().x, height));
}

void UISettings::PlayShowAnimation() {
    // Measured on each show, since rows may have been hidden or shown since the last one.
    RecalculatePanelSize();
    if (engine::ui::RectTransform* panel = panelRectTransform.get()) {
        // Put at the hidden position first, so the slide starts there wherever the panel was left.
        panel->SetAnchoredPosition(engine::Vector2(0.0f, kHiddenY));
        Corvane::RectTransformTweenCases::DOAnchoredPosition(panel, engine::Vector2(0.0f), kDuration)
            ->SetEasing(Corvane::Ease::Type::SineOut);
    }
    engine::ui::Image* background = backgroundImage.get();
    // With no fade to wait for, the page is reported open at once, while the panel is still
    // sliding.
    if (!background) {
        Corvane::UIController::OnPageOpened(this);
        return;
    }
    background->color.a = 0.0f;
    // The page may be destroyed before the fade ends, so the callback looks it up again instead of
    // using this.
    engine::Ref<UISettings> self(this);
    Corvane::GraphicTweenCases::DOFade(background, defaultAlpha, kDuration)->OnComplete([self] {
        if (UISettings* page = self.get()) Corvane::UIController::OnPageOpened(page);
    });
}

void UISettings::PlayHideAnimation() {
    // Slides from wherever the panel is now, so hiding during the show animation does not make it
    // jump.
    if (engine::ui::RectTransform* panel = panelRectTransform.get())
        Corvane::RectTransformTweenCases::DOAnchoredPosition(panel, engine::Vector2(0.0f, kHiddenY), kDuration)
            ->SetEasing(Corvane::Ease::Type::SineIn);
    engine::ui::Image* background = backgroundImage.get();
    if (!background) {
        Corvane::UIController::OnPageClosed(this);
        return;
    }
    engine::Ref<UISettings> self(this);
    // The fade lasts as long as the slide, so the page is reported closed about when the panel
    // reaches its hidden position.
    Corvane::GraphicTweenCases::DOFade(background, 0.0f, kDuration)->OnComplete([self] {
        if (UISettings* page = self.get()) Corvane::UIController::OnPageClosed(page);
    });
}
