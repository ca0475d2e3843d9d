/*
 * Drives one character card: it draws the character as locked or unlocked, sells its upgrades and
 * selects it. Init stores the data and draws the first look; OnPanelOpened later redraws the card
 * or, if the character was unlocked since, queues the opening animation. A purchase changes the
 * data first, and the card and the live player are then updated from it. The cards share one
 * reference to the selected card, through which a new selection finds the frame it has to switch
 * off.
 */
#include "raid/ui/pages/CharacterPanelUI.hpp"

#include <algorithm>
#include <cctype>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/ui/pages/UICharactersPanel.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "ServiceState.hpp"
#include "PageParts.hpp"

using namespace pageparts;

namespace {

struct State {
    engine::Ref<CharacterPanelUI> selected;
};

State& S() { return ServiceState<State>(); }

constexpr float kStarSize = 19.4f;

std::string Upper(std::string text) {
    // The unsigned char matters: std::toupper is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

Corvane::CurrencyType TypeOf(const CharacterUpgrade& upgrade) { return Corvane::CurrencyType(upgrade.currencyType); }

}  // namespace

CharacterPanelUI* CharacterPanelUI::SelectedPanel() { return S().selected.get(); }

void CharacterPanelUI::OnDestroy() {
    // Ends the step tween with the card; its callback also checks the card through a Ref.
    if (animationTween) animationTween->Kill();
}

void CharacterPanelUI::SetPreviewSprite(const CharacterStageData* stage) {
    if (engine::ui::Image* preview = previewImage.get())
        preview->sprite = stage ? engine::AssetDatabase::TryGet<engine::ui::Sprite>(stage->previewSprite) : nullptr;
}

void CharacterPanelUI::Init(CharacterData* data, UICharactersPanel* page) {
    character = data;
    charactersPanel = page;
    panelRectTransform = engine::ui::RectOf(gameObject());
    gamepadButton = upgradesBuyButton ? upgradesBuyButton->GetComponent<UIGamepadButton>() : nullptr;
    // Without data the card keeps its links but is not drawn and gets no click handler.
    if (!data) return;
    SetPreviewSprite(data->GetCurrentStage());

    // A star marks every step of the ladder that evolves the character.
    Corvane::Pool* stars = page ? page->StageStarPool() : nullptr;
    // Image i stands for upgrade i + 1, since upgrade 0 is the start of the ladder and has no
    // image. With four upgrades, images 0 to 2 can carry a star.
    for (size_t i = 0; stars && i < upgradesStatesImages.size(); ++i) {
        const CharacterUpgrade* step = data->GetUpgrade(int(i) + 1);
        engine::ui::Image* image = upgradesStatesImages[i].get();
        if (!image || !step || !step->changeStage || int(i) + 1 >= int(data->Upgrades().size())) continue;
        engine::GameObject* star = stars->GetPooledObject();
        if (!star) continue;
        engine::Transform* t = star->transform();
        // A pooled star may still have the placement of an earlier use, so everything is set anew
        // before it is shown.
        t->SetParent(image->transform(), false);
        t->SetLocalPosition(engine::Vector3(0.0f));
        t->SetLocalRotation(engine::math::Identity());
        t->SetLocalScale(engine::Vector3(1.0f));
        if (engine::ui::RectTransform* rect = engine::ui::RectOf(star)) {
            rect->SetAnchoredPosition(engine::Vector2(0.0f));
            rect->SetSizeDelta(engine::Vector2(kStarSize));
        }
        star->SetActive(true);
    }

    if (IsUnlocked()) {
        DrawUnlocked();
    } else {
        SetText(titleText, "???");
        // Remembers that the card was drawn as locked, for IsNewCharacterOpened to compare with
        // the character's present state.
        storedIsLocked = true;
        Show(powerObject, false);
        Show(upgradesStateObject, false);
        Show(lockedStateObject, true);
        if (engine::ui::Image* preview = previewImage.get()) preview->color = lockedPreviewColor;
        SetRequiredLevel(data->RequiredLevel());
    }
    // The card of the selected character registers itself, so the first change of selection knows
    // whose frame to hide.
    if (data->IsSelected()) S().selected = this;
    if (engine::ui::Image* frame = selectionImage.get()) frame->gameObject()->SetActive(data->IsSelected());
    if (engine::ui::Button* main = mainButton.get()) main->onClick.Add(this, [this] { OnSelectButtonClicked(); });
}

// Used by Init and by PlayOpenAnimation. It leaves the preview's colour alone, because the
// animation fades it from the locked tint.
void CharacterPanelUI::DrawUnlocked() {
    SetText(titleText, Upper(character ? character->CharacterName() : std::string()));
    Show(lockedStateObject, false);
    Show(upgradesStateObject, true);
    Show(powerObject, true);
    RedrawUpgradeElements();
    RedrawPower();
}

bool CharacterPanelUI::IsUnlocked() const { return character && character->IsUnlocked(); }

// True from the unlock until OnPanelOpened clears the flag.
bool CharacterPanelUI::IsNewCharacterOpened() const { return storedIsLocked && IsUnlocked(); }

bool CharacterPanelUI::IsNextUpgradeCanBePurchased() const {
    const CharacterData* data = character.get();
    const CharacterUpgrade* next = data ? data->GetNextUpgrade() : nullptr;
    return IsUnlocked() && next && Holds(TypeOf(*next), next->price);
}

void CharacterPanelUI::SetRequiredLevel(int level) { SetText(lockedStateText, "LEVEL " + std::to_string(level)); }

void CharacterPanelUI::RedrawPower() {
    if (const CharacterUpgrade* current = character ? character->GetCurrentUpgrade() : nullptr)
        SetText(powerText, std::to_string(current->stats.power));
}

void CharacterPanelUI::RedrawUpgradeElements() {
    const CharacterData* data = character.get();
    if (!data) return;
    // With the current index at 2, images 0 and 1 take the active colour; later ones keep the
    // colour they have.
    for (size_t i = 0; i < upgradesStatesImages.size(); ++i)
        if (engine::ui::Image* state = upgradesStatesImages[i].get(); state && int(i) < data->GetCurrentUpgradeIndex())
            state->color = upgradeStateActiveColor;
    const bool maxed = data->IsMaxUpgrade();
    Show(upgradesMaxObject, maxed);
    if (engine::ui::Button* buy = upgradesBuyButton.get()) buy->gameObject()->SetActive(!maxed);
    if (!maxed) RedrawUpgradeButton();
}

void CharacterPanelUI::RedrawUpgradeButton() {
    const CharacterData* data = character.get();
    const CharacterUpgrade* next = data ? data->GetNextUpgrade() : nullptr;
    if (!next) {
        if (engine::ui::Button* buy = upgradesBuyButton.get()) buy->gameObject()->SetActive(false);
        return;
    }
    SetText(upgradesText, next->changeStage ? "EVOLVE" : "UPGRADE");
    SetText(upgradesBuyButtonText, Corvane::CurrencyHelper::Format(next->price));
    // Too little money changes only the sprite. The button stays in place, and the click tests the
    // price again.
    if (engine::ui::Image* image = upgradesBuyButtonImage.get())
        image->sprite = Holds(TypeOf(*next), next->price) ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite;
    if (engine::ui::Image* icon = upgradesBuyCurrencyImage.get())
        if (Corvane::Currency* currency = Corvane::CurrencyController::GetCurrency(TypeOf(*next)))
            icon->sprite = currency->icon.get();
}

void CharacterPanelUI::OnPanelOpened() {
    if (IsNewCharacterOpened()) {
        // Cleared when the animation is queued and not when it plays, so opening the page again
        // does not queue another. Until it plays, the card keeps its locked look.
        storedIsLocked = false;
        // The card may be gone when the queue reaches it; the Ref lets the callback notice.
        engine::Ref<CharacterPanelUI> self(this);
        UICharactersPanel::AddAnimation({gameObject(), 0.5f, [self] {
                                             if (CharacterPanelUI* card = self.get()) card->PlayOpenAnimation();
                                         }});
        return;
    }
    if (IsUnlocked()) {
        RedrawUpgradeElements();
        RedrawPower();
    }
}

void CharacterPanelUI::PlayOpenAnimation() {
    DrawUnlocked();
    SetPreviewSprite(character ? character->GetCurrentStage() : nullptr);
    if (engine::ui::Image* preview = previewImage.get())
        Corvane::GraphicTweenCases::DOColor(preview, engine::Color::white(), 0.6f);
}

void CharacterPanelUI::PlayEvolveAnimation() {
    SetPreviewSprite(character ? character->GetCurrentStage() : nullptr);
    if (engine::ui::Image* preview = previewImage.get()) {
        // The new stage's sprite starts at 1.3 times its size and settles back to 1.
        preview->transform()->SetLocalScale(engine::Vector3(1.3f));
        Corvane::TransformTweenCases::DOScale(preview->transform(), 1.0f, 0.2f, 0.03f);
    }
}

// step is the index after the purchase, so step 1 colours image 0. The buy button and the max mark
// stay hidden while the tween runs, which keeps a further purchase from being pressed in the
// meantime.
void CharacterPanelUI::PlayUpgradeAnimation(int step) {
    const size_t index = size_t(std::max(step - 1, 0));
    engine::ui::Image* state = index < upgradesStatesImages.size() ? upgradesStatesImages[index].get() : nullptr;
    const bool maxed = character && character->IsMaxUpgrade();
    Show(upgradesMaxObject, false);
    if (engine::ui::Button* buy = upgradesBuyButton.get()) buy->gameObject()->SetActive(false);
    isUpgradeAnimationPlaying = true;
    engine::Ref<CharacterPanelUI> self(this);
    // Brings back either the max mark or the buy button with the next price. It runs when the
    // tween completes, or at once when the step has no image, as the button would otherwise stay
    // hidden.
    auto done = [self, maxed] {
        CharacterPanelUI* card = self.get();
        if (!card) return;
        card->isUpgradeAnimationPlaying = false;
        if (maxed) {
            Show(card->upgradesMaxObject, true);
        } else if (engine::ui::Button* buy = card->upgradesBuyButton.get()) {
            buy->gameObject()->SetActive(true);
            card->RedrawUpgradeButton();
        }
    };
    // Only one step tween is kept, so an earlier one is ended before its handle is replaced.
    if (animationTween) animationTween->Kill();
    if (state)
        animationTween = Corvane::GraphicTweenCases::DOColor(state, upgradeStateActiveColor, 0.3f)->OnComplete(done);
    else
        done();
}

void CharacterPanelUI::OnUpgradeButtonClicked() {
    if (UICharactersPanel::IsControlBlocked()) return;
    CharacterData* data = character.get();
    if (!data) return;
    // At the top of the ladder there is nothing left to buy, so the click selects the character
    // instead.
    if (data->IsMaxUpgrade()) {
        OnSelectButtonClicked();
        return;
    }
    const CharacterUpgrade* next = data->GetNextUpgrade();
    if (!IsUnlocked() || !Holds(TypeOf(*next), next->price)) return;
    // Read before UpgradeCharacter moves the ladder on: both the flag and the price belong to the
    // step being bought.
    const bool evolves = next->changeStage;
    Corvane::CurrencyController::Substract(TypeOf(*next), next->price);
    data->UpgradeCharacter();

    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // An evolving step changes the card's sprite and the player's model; an ordinary one only
    // gives the background a short push.
    if (evolves) {
        PlayEvolveAnimation();
        if (player)
            if (const CharacterStageData* stage = data->GetCurrentStage())
                player->SetGraphics(engine::Templates::Find(stage->prefab), true, true);
    } else if (engine::Transform* background = backgroundTransform.get()) {
        Corvane::TransformTweenCases::DOPushScale(background, 1.1f, 1.0f, 0.1f, 0.15f, Corvane::Ease::Type::SineOut,
                                                  Corvane::Ease::Type::SineIn);
    }
    if (player) {
        // Read after UpgradeCharacter, so these are the stats of the step just bought.
        if (const CharacterUpgrade* current = data->GetCurrentUpgrade()) player->SetStats(current->stats);
        player->Jump();
    }
    // The index has already moved on: going from 2 to 3 passes 3 and colours image 2.
    PlayUpgradeAnimation(data->GetCurrentUpgradeIndex());
    RedrawPower();
    ButtonSound::Play();
}

void CharacterPanelUI::OnSelectButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || !character || character->IsSelected()) return;
    // The sound comes before the lock test, so a locked card answers the click too but goes no
    // further.
    ButtonSound::Play();
    if (!IsUnlocked()) return;
    // Taken before the reference is overwritten; afterwards the old card could not be found and
    // its frame would stay on.
    CharacterPanelUI* previous = S().selected.get();
    CharactersController::SelectCharacter(character.get());
    S().selected = this;
    if (previous && previous->selectionImage) previous->selectionImage->gameObject()->SetActive(false);
    if (engine::ui::Image* frame = selectionImage.get()) frame->gameObject()->SetActive(true);
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) player->Jump();
}
