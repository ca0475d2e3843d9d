/*
 * Runs the character upgrade page. Init builds a panel for each character in the database, and the
 * base page handles scrolling, scaling and currency updates. Animations are queued through
 * AddAnimation. Opening the page empties that queue, lets the base page open the panels, and then
 * plays whatever was queued during that step in a coroutine that scrolls to each panel, starts its
 * animation and waits out its delay. Input is blocked while the queue plays. The queue and the
 * blocked flag sit in one shared State, not in the page object.
 */
#include "raid/ui/pages/UICharactersPanel.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "framework/pool/PoolManager.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/characters/CharactersController.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    bool isControlBlocked = false;
    std::vector<CharacterDynamicAnimation> characterDynamicAnimations;
};

State& S() { return ServiceState<State>(); }

constexpr float kHiddenY = -1500.0f;

}  // namespace

void UICharactersPanel::AddAnimation(CharacterDynamicAnimation animation) {
    S().characterDynamicAnimations.push_back(std::move(animation));
}

bool UICharactersPanel::IsControlBlocked() { return S().isControlBlocked; }

// The pool is handed to PoolManager for teardown before the pointer is released, because the
// manager needs a live pool. Resetting the State last means a later page starts with an empty
// queue and input unblocked.
void UICharactersPanel::OnDestroy() {
    UIUpgradesPage::OnDestroy();
    if (stageStarPool) Corvane::PoolManager::DestroyPool(stageStarPool.get());
    stageStarPool.reset();
    S() = State{};
}

void UICharactersPanel::Init() {
    UIUpgradesPage::Init();
    stageStarPool = std::make_unique<Corvane::Pool>(stageStarPrefab, stageStarPrefab.name);
    if (CharactersDatabase* database = charactersDatabase.get())
        for (CharacterData* character : database->Characters())
            if (CharacterPanelUI* panel = AddNewPanel()) panel->Init(character, this);
}

// Matches by pointer. With no match it returns 0, so the base page scrolls to the first panel;
// with no panels at all, the base page's range check rejects that 0.
int UICharactersPanel::SelectedIndex() const {
    const CharacterData* selected = CharactersController::SelectedCharacter();
    for (size_t i = 0; i < itemPanels.size(); ++i)
        if (itemPanels[i] && itemPanels[i]->Character() == selected) return int(i);
    return 0;
}

CharacterPanelUI* UICharactersPanel::GetPanel(const CharacterData* data) const {
    for (const engine::Ref<CharacterPanelUI>& panel : itemPanels)
        if (panel && panel->Character() == data) return panel.get();
    return nullptr;
}

bool UICharactersPanel::IsAnyActionAvailable() const {
    for (const engine::Ref<CharacterPanelUI>& panel : itemPanels)
        if (panel && (panel->IsNewCharacterOpened() || panel->IsNextUpgradeCanBePurchased())) return true;
    return false;
}

void UICharactersPanel::EnableGamepadButtonTag() { UIGamepadButton::EnableTag(UIGamepadButtonTag::Characters); }

void UICharactersPanel::HidePage(Corvane::SimpleCallback onHidden) {
    Corvane::UIController::HidePage<UICharactersPanel>(std::move(onHidden));
}

// The flag and the raycaster change together: the flag can be read by other code, while the
// raycaster stops pointer input on this page. The flag is still set when the page has no
// raycaster.
void UICharactersPanel::SetControlBlocked(bool blocked) {
    S().isControlBlocked = blocked;
    if (engine::ui::GraphicRaycaster* raycaster = GraphicRaycaster()) raycaster->SetEnabled(!blocked);
}

// The old coroutine must stop before the queue is cleared, or it would keep running beside the new
// one. A stopped coroutine never reaches its own cleanup, so the block and the playing flag are
// reset here. The queue is emptied before the base call and tested after it, so only entries added
// while the panels open are played.
void UICharactersPanel::PlayShowAnimation() {
    StopCoroutine(animationCoroutine);
    animationCoroutine = {};
    S().characterDynamicAnimations.clear();
    SetControlBlocked(false);
    isAnimationPlaying = false;
    UIUpgradesPage::PlayShowAnimation();
    if (!S().characterDynamicAnimations.empty()) animationCoroutine = StartCoroutine(PlayAnimations());
}

// Slides the background down for 0.3 s and only then runs the base hide, which drops the currency
// listeners and reports the page closed. Without a background the base hide runs at once.
void UICharactersPanel::PlayHideAnimation() {
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Characters);
    engine::ui::RectTransform* background = backgroundPanelRectTransform.get();
    if (!background) {
        UIUpgradesPage::PlayHideAnimation();
        return;
    }
    engine::Ref<UICharactersPanel> self(this);
    Corvane::RectTransformTweenCases::DOAnchoredPosition(background, engine::Vector2(0.0f, kHiddenY), 0.3f)
        ->OnComplete([self] {
            // The qualified name is required: a plain PlayHideAnimation would find this class's
            // version and start the slide again.
            if (UICharactersPanel* page = self.get()) page->UIUpgradesPage::PlayHideAnimation();
        });
}

engine::Routine UICharactersPanel::ScrollTo(float x) {
    engine::ui::ScrollRect* scroll = scrollView.get();
    engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) co_return;
    const engine::Vector2 from = content->anchoredPosition();
    // Time grows with distance, so long and short scrolls have the same average speed. A distance
    // of zero skips both the tween and the wait.
    const float duration = std::abs(x - from.x) / kScrollSpeed;
    if (duration > 0.0f) {
        Corvane::RectTransformTweenCases::DOAnchoredPosition(content, engine::Vector2(x, from.y), duration)
            ->SetEasing(Corvane::Ease::Type::SineInOut);
        co_await engine::WaitForSeconds{duration};
    }
    // Clears leftover scroll velocity, which would otherwise carry the content away from the
    // target.
    scroll->StopMovement();
}

engine::Routine UICharactersPanel::PlayAnimations() {
    isAnimationPlaying = true;
    SetControlBlocked(true);
    // Outlasts the 0.3 s slide-in of the background, so scrolling starts once the page is in
    // place.
    co_await engine::WaitForSeconds{0.4f};
    // The queue may grow while it plays; take each entry by index.
    for (size_t i = 0; i < S().characterDynamicAnimations.size(); ++i) {
        // Taken as a copy because an entry added during one of the waits below can reallocate the
        // vector and leave a reference dangling.
        CharacterDynamicAnimation animation = S().characterDynamicAnimations[i];
        engine::GameObject* panelObject = animation.CharacterPanel.get();
        // A panel at x 1000 gives a target of -(1000 - 415) = -585, which leaves it 415 units from
        // the content's origin position. An entry without a panel still plays, just without
        // scrolling.
        if (engine::ui::RectTransform* rect = panelObject ? engine::ui::RectOf(panelObject) : nullptr)
            co_await ScrollTo(-(rect->anchoredPosition().x - 415.0f));
        if (animation.OnAnimationStarted) animation.OnAnimationStarted();
        co_await engine::WaitForSeconds{animation.Delay};
    }
    S().characterDynamicAnimations.clear();
    SetControlBlocked(false);
    isAnimationPlaying = false;
}
