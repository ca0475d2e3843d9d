/*
 * Shows the level-complete page: the level name, money and experience counting up, and a card for
 * each different weapon won. SetData has to run before PlayShowAnimation, which reads the stored
 * results and starts all the tweens with staggered delays. A delayed call then runs Opened, which
 * reports the page open and enables the continue button. Pressing that button only raises the
 * shared Continued event; what happens next is up to its listeners.
 */
#include "raid/ui/pages/UIComplete.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.hpp"
#include "framework/pool/PoolManager.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/ui/pages/DroppedCardPanel.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    engine::Event<> continued;
};

State& S() { return ServiceState<State>(); }

// Panel sizes without and with the card row. Each show starts from the small one and grows only if
// there are cards.
const engine::Vector2 kPanelSmall(0.0f, 335.0f);
const engine::Vector2 kPanelWithCards(0.0f, 815.0f);

}  // namespace

// Rounds to the nearest whole number and pads to two digits, so 7.4 gives "+07" and 123.6 gives
// "+124". The counters call it on each tween step, which hides the fractions in between.
std::string UIComplete::PlusText(float value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%02ld", std::lround(value));
    return std::string("+") + digits;
}

void UIComplete::OnDestroy() {
    if (cardsUIPool) Corvane::PoolManager::DestroyPool(cardsUIPool.get());
    cardsUIPool.reset();
}

void UIComplete::Init() {
    cardsUIPool = std::make_unique<Corvane::Pool>(dropCardPrefab, dropCardPrefab.name, cardsContainerTransform.get());
    if (engine::ui::Button* b = continueButton.get()) b->onClick.Add(this, [this] { OnContinueButtonClicked(); });
}

// The list is stored as given, duplicates included; PlayShowAnimation filters it when the cards
// are laid out.
void UIComplete::SetData(int world, int level, int money, int experience, const std::vector<WeaponData*>& cards) {
    currentWorld = world;
    currentLevel = level;
    collectedMoney = money;
    collectedExperience = experience;
    collectedCards.assign(cards.begin(), cards.end());
}

void UIComplete::UpdateExperienceLabel(int experience) {
    if (engine::ui::Text* t = experienceGainedText.get()) t->SetText(std::to_string(experience));
}

void UIComplete::PlayShowAnimation() {
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    BackgroundUI* background = nullptr;
    if (DotsBackground* dots = dotsBackground.get()) {
        dots->ApplyParams();
        background = dots->backgroundImage.get();
    }
    // Takes back the cards of an earlier show, so they don't appear beside the new ones.
    if (cardsUIPool) cardsUIPool->ReturnToPoolEverything(false);
    // Stays off until Opened, so the player can't continue while the results are still counting.
    if (engine::ui::Button* b = continueButton.get()) b->SetInteractable(false);
    engine::ui::RectTransform* panel = panelRectTransform.get();
    if (panel) panel->SetSizeDelta(kPanelSmall);
    // Transparent white, so the colour tween to opaque white below works as a fade-in.
    if (background) background->color = engine::Color(1, 1, 1, 0);
    if (engine::ui::CanvasGroup* content = panelContentCanvasGroup.get()) {
        content->alpha = 0.0f;
        Corvane::UITweenCases::DOFade(content, 1.0f, 0.3f, 0.1f);
    }
    if (engine::ui::Text* t = levelText.get())
        t->SetText("LEVEL " + std::to_string(currentWorld) + "-" + std::to_string(currentLevel));
    if (background) Corvane::GraphicTweenCases::DOColor(background, engine::Color::white(), 0.1f);

    engine::Ref<UIComplete> self(this);
    // Sets the label to "0" at once, then counts to the total over 0.4 s after the given delay.
    // The label and page are held as Refs and checked again on use, because either may be gone by
    // the time a step runs.
    auto counter = [self](engine::Ref<engine::ui::Text> text, float total, float delay) {
        if (engine::ui::Text* t = text.get()) t->SetText("0");
        if (UIComplete* page = self.get())
            Corvane::Tween::DoFloat(page->gameObject(), 0.0f, total, 0.4f,
                                    [text](float value) {
                                        if (engine::ui::Text* t = text.get()) t->SetText(PlusText(value));
                                    },
                                    delay);
    };
    // Money counts from 0.2 s to 0.6 s and experience from 0.3 s to 0.7 s, so the two overlap but
    // finish one after the other.
    counter(moneyGainedText, float(collectedMoney), 0.2f);
    counter(experienceGainedText, float(collectedExperience), 0.3f);

    // Each weapon once, in the order first won.
    std::vector<WeaponData*> cards;
    // Null references are dropped too. A list of A, B, A shows A and B. The linear search keeps
    // the order, which a set would not.
    for (const engine::Ref<WeaponData>& card : collectedCards)
        if (WeaponData* w = card.get(); w && std::find(cards.begin(), cards.end(), w) == cards.end()) cards.push_back(w);

    // Matches the moment the experience counter ends. With cards it is raised to 1.1 s to leave
    // time for the panel to grow.
    float wait = 0.7f;
    if (!cards.empty() && cardsUIPool) {
        for (size_t i = 0; i < cards.size(); ++i) {
            engine::GameObject* cardObject = cardsUIPool->GetPooledObject();
            auto* card = cardObject ? cardObject->GetComponent<DroppedCardPanel>() : nullptr;
            if (!card) continue;
            cardObject->SetActive(true);
            card->Init(cards[i]);
            // Pooled cards may already have a group from an earlier use, left at full alpha, so
            // the component is reused and the alpha set back to 0.
            auto* group = cardObject->GetOrAddComponent<engine::ui::CanvasGroup>();
            group->alpha = 0.0f;
            engine::Ref<DroppedCardPanel> cardRef(card);
            // Each card starts 0.1 s after the one before. The third (i = 2) starts at 0.65 s and
            // is fully visible at 1.15 s, when its OnDisplayed runs.
            Corvane::UITweenCases::DOFade(group, 1.0f, 0.5f, 0.45f + 0.1f * float(i))->OnComplete([cardRef] {
                if (DroppedCardPanel* c = cardRef.get()) c->OnDisplayed();
            });
        }
        if (panel)
            Corvane::RectTransformTweenCases::DOSize(panel, kPanelWithCards, 0.4f)
                ->SetEasing(Corvane::Ease::Type::BackOut);
        wait = 1.1f;
    }
    Corvane::Tween::DelayedCall(gameObject(), wait, [self] {
        if (UIComplete* page = self.get()) page->Opened();
    });
}

// Last step of the show sequence. The gamepad tag and the button are enabled together, so both
// ways of continuing open at the same moment.
void UIComplete::Opened() {
    Corvane::UIController::OnPageOpened(this);
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Complete);
    if (engine::ui::Button* b = continueButton.get()) b->SetInteractable(true);
}

// There is no closing animation, so the page is reported closed straight away.
void UIComplete::PlayHideAnimation() { Corvane::UIController::OnPageClosed(this); }

void UIComplete::OnContinueButtonClicked() {
    ButtonSound::Play();
    S().continued.Invoke();
}

engine::Event<>& UIComplete::Continued() { return S().continued; }
