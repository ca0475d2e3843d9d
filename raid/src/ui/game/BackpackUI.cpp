/*
 * Runs the backpack screen through the states Closed, Opening, Open and Closing, with the timed
 * work in one coroutine held in sequence_. Trophy::OpenScreenEvent leads to Open, which holds the
 * raid pause and starts the fade; Opening then fills the lists and searches the container cell by
 * cell. Exit starts the fade out, and Closing lets go of the pause and the container. Inventory
 * events attached in Awake feed the same refresh methods that Opening calls. StopSequence has to
 * run before a new sequence starts, because both directions drive the same alpha and share fade_.
 */
#include "raid/ui/game/BackpackUI.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "inventory/Feedback.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/ItemCellScreen.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/ui/game/RaidPause.hpp"

namespace {

using Slot = Inventory_SlotType;

// The hook is added inside the static's initializer, so it is registered once however often Live
// is called. On a loop reset it empties the reference, and Instance then gives null until another
// Awake.
engine::Ref<BackpackUI>& Live() {
    static engine::Ref<BackpackUI> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<BackpackUI>();
    }();
    return live;
}

// Turns a cell count into its label: 12 gives "12格".
std::string Cells(size_t n) { return std::to_string(n) + "格"; }

// Looks the container up afresh on each call, so callers see the present one. The result is null
// both without an inventory and without a container, and callers treat the two alike.
Trophy* OpenTrophy() {
    InventoryManager* inventory = InventoryManager::Instance();
    return inventory ? inventory->_Trophy.get() : nullptr;
}

}  // namespace

BackpackUI* BackpackUI::Instance() { return Live().get(); }

// Listeners outlive a loop reset unless they are removed, so the hook clears them. It is
// registered once, together with the event itself.
engine::Event<int32_t>& BackpackUI::FoundValueChanged() {
    static engine::Event<int32_t> event = [] {
        engine::Loop::AddResetHook([] { FoundValueChanged().Clear(); });
        return engine::Event<int32_t>();
    }();
    return event;
}

void BackpackUI::Awake() {
    Live() = this;
    // Hiding goes through the canvas group's object, the same one that Open shows and Closing
    // hides.
    if (engine::GameObject* screen = ScreenObject()) screen->SetActive(false);
    if (engine::ui::Image* icon = TargetImage.get()) icon->gameObject()->SetActive(false);
    Trophy::OpenScreenEvent().Add(this, [this](Trophy*) { Open(); });
    // The inventory is looked up here once for the listeners. If it does not exist yet, the
    // refresh events stay unattached and only the warning tells of it.
    if (InventoryManager* inventory = InventoryManager::Instance()) {
        // Tied to this screen, so they go with it; they stay while the screen is hidden.
        for (engine::Event<>* list : {&inventory->OnRefreshBackpackEvent, &inventory->OnRefreshSafeBoxEvent,
                                      &inventory->OnRefreshCwarehouseEvent})
            list->Add(this, [this] { RefreshBackpackItem(); });
        inventory->OnRefreshEquipmentEvent.Add(this, [this] { RefreshEquipmentEvent(); });
        inventory->OnCostEvent.Add(this, [this] { RefreshCost(); });
    } else {
        engine::Log::Warning("[Backpack UI] There is no inventory in this scene; the screen shows nothing");
    }
}

void BackpackUI::Start() {
    // The flag keeps a second run of Start from adding the click handlers again, which would make
    // one press act twice.
    if (bound_) return;
    bound_ = true;
    if (engine::ui::Button* b = ExitButton.get()) b->onClick.Add(this, [this] { Exit(); });
    if (engine::ui::Button* b = BackpackSortButton.get()) b->onClick.Add(this, [this] { BackpackSort(); });
}

void BackpackUI::OnDestroy() {
    // A screen destroyed while open would otherwise leave its pause behind.
    RaidPause::Release(this);
    // Clears the reference only if it still points here, so a newer screen that has already
    // registered in Awake stays reachable.
    if (Live().get() == this) Live() = {};
}

engine::GameObject* BackpackUI::ScreenObject() const {
    engine::ui::CanvasGroup* group = SelfCanvasGroup.get();
    return group ? group->gameObject() : nullptr;
}

// Stops the coroutine and the fade together. A fade left running would go on writing alpha against
// the one started next, and a leftover Closing would hide a screen that has just been reopened.
void BackpackUI::StopSequence() {
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
    if (fade_) fade_->Kill();
    fade_.reset();
}

void BackpackUI::SetFramesShown(bool shown) {
    for (const auto& frame : Frames)
        if (engine::GameObject* f = frame.get()) f->SetActive(shown);
}

// ------------------------------------------------------------------ opening and closing

void BackpackUI::Open() {
    StopSequence();
    RaidPause::Hold(this);
    // Must be read before state_ is overwritten. A screen caught while closing keeps its present
    // alpha and frames, so it fades back in from, say, 0.4 instead of flashing to 0.
    const bool reopening = state_ == State::Closing;
    state_ = State::Opening;
    engine::ui::CanvasGroup* group = SelfCanvasGroup.get();
    if (group) group->interactable = false;
    if (engine::ui::Image* icon = TargetImage.get()) icon->gameObject()->SetActive(false);
    if (!reopening) {
        if (group) group->alpha = 0.0f;
        SetFramesShown(false);
    }
    if (engine::GameObject* screen = ScreenObject()) screen->SetActive(true);
    // The container's frame stays hidden until Opening has looked up whether there is a container
    // to show.
    if (engine::GameObject* frame = TrophyFrame.get()) frame->SetActive(false);
    sequence_ = StartCoroutine(Opening());
    Corvane::AudioController::PlaySound(OpenAudio);
}

engine::Routine BackpackUI::Opening() {
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get())
        fade_ = Corvane::UITweenCases::DOFade(group, 1.0f, FadeSeconds, 0.0f, true);
    // Waits in real time, and the fade is asked for in unscaled time too, so neither depends on
    // the game's time scale while the raid is held.
    co_await engine::WaitForSecondsRealtime{FadeSeconds};
    fade_.reset();
    // The wait and the fade are timed separately, so the final alpha is set outright instead of
    // relying on the fade's last step.
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->alpha = 1.0f;

    for (engine::ui::ScrollRect* view : {BackpackScrollRect.get(), SafeBoxScrollRect.get(), TrophyScrollRect.get()})
        if (view) view->SetVerticalNormalizedPosition(1.0f);
    // The frames appear before the lists are refreshed, and input is enabled only after both, so
    // no cell can be pressed while the screen is still being filled.
    SetFramesShown(true);
    RefreshEquipment(true);
    Trophy* container = OpenTrophy();
    if (engine::GameObject* frame = TrophyFrame.get()) frame->SetActive(container != nullptr);
    RefreshBackpackItem();
    RefreshCost();
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = true;
    state_ = State::Open;

    // The automatic search: one cell every 0.3 s; the searches overlap.
    if (!container) co_return;
    // The loop spans many frames, in which the container may close, shrink or be destroyed. Hence
    // a reference is kept, and the pointer, IsOpen and the size are read again on each pass.
    const engine::Ref<Trophy> searched(container);
    for (size_t i = 0;; ++i) {
        Trophy* t = searched.get();
        if (!t || !t->IsOpen() || i >= t->TrophySearchItems.size()) break;
        // The list of cells can be shorter than the list of search states, so the index is checked
        // against both. A cell whose search is already running is left alone. Skipped cells still
        // cost an interval: if cells 0 and 1 are done, cell 2 starts after 0.6 s.
        if (t->TrophySearchItems[i] == Trophy::NotSearched && i < TrophyItems.size())
            if (BackpackInventory_Item* cell = TrophyItems[i].get(); cell && !cell->OnSearchTrophy) cell->SearchTrophy();
        co_await engine::WaitForSecondsRealtime{SearchInterval};
    }
}

void BackpackUI::Exit() {
    // Pressing exit again during the fade must not restart it. Leaving while still Opening is
    // allowed, and the fade out then starts from whatever alpha was reached.
    if (state_ == State::Closed || state_ == State::Closing) return;
    feedback::PlaySound("buttonSound");
    StopSequence();  // the automatic search ends here
    state_ = State::Closing;
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) {
        group->interactable = false;
        fade_ = Corvane::UITweenCases::DOFade(group, 0.0f, FadeSeconds, 0.0f, true);
    }
    sequence_ = StartCoroutine(Closing());
}

engine::Routine BackpackUI::Closing() {
    // Until this wait ends the container is still open. Reopening in that time stops the coroutine
    // through StopSequence, so OnClose is not called and the new opening finds the same container.
    co_await engine::WaitForSecondsRealtime{CloseReleaseSeconds};
    // The cells go inactive with the frames before the container is released: their searches stop.
    SetFramesShown(false);
    RaidPause::Release(this);
    if (Trophy* container = OpenTrophy()) container->OnClose();
    co_await engine::WaitForSecondsRealtime{FadeSeconds};
    fade_.reset();
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->alpha = 0.0f;
    if (engine::GameObject* screen = ScreenObject()) screen->SetActive(false);
    state_ = State::Closed;
    // The coroutine ends here, so its handle is dropped and a later StopSequence has nothing old
    // to stop.
    sequence_ = {};
}

// ------------------------------------------------------------------ lists

std::vector<engine::Ref<BackpackInventory_Item>>* BackpackUI::CellsOf(Inventory_SlotType slot) {
    // Cwarehouse has no cell list of its own here and falls to the null default, although
    // ScrollRectOf does know it.
    switch (slot) {
        case Slot::Backpack: return &BackpackItems;
        case Slot::SafeBox: return &SafeBoxItems;
        case Slot::Trophy: return &TrophyItems;
        default: return nullptr;
    }
}

engine::ui::ScrollRect* BackpackUI::ScrollRectOf(Inventory_SlotType slot) const {
    switch (slot) {
        case Slot::Backpack: return BackpackScrollRect.get();
        case Slot::SafeBox: return SafeBoxScrollRect.get();
        // Both slots are shown in the same scroll view.
        case Slot::Cwarehouse:
        case Slot::Trophy: return TrophyScrollRect.get();
        default: return nullptr;
    }
}

void BackpackUI::RefreshList(Inventory_SlotType slot, const InventoryList* entries) {
    // The slot must be one that CellsOf knows, as its result is dereferenced unchecked. Null
    // entries count as an empty list, which is how the container's list is refreshed with zero
    // entries when none is open.
    item_cell_screen::RefreshList(*CellsOf(slot), ScrollRectOf(slot), BackpackInventory_ItemPrefab, slot,
                                  entries ? entries->size() : 0, "Backpack UI");
}

void BackpackUI::RefreshBackpackItem() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    RefreshList(Slot::Backpack, &inventory->BackpackItems);
    RefreshList(Slot::SafeBox, &inventory->SafeBoxItems);
    Trophy* container = OpenTrophy();
    RefreshList(Slot::Trophy, container ? &container->TrophyItems : nullptr);
    if (engine::ui::Text* t = BackpackIndexText.get()) t->SetText(Cells(inventory->BackpackItems.size()));
    if (engine::ui::Text* t = SafeBoxIndexText.get()) t->SetText(Cells(inventory->SafeBoxItems.size()));
}

// Opening passes true for the marking; the inventory's equipment event passes false.
void BackpackUI::RefreshEquipment(bool markEquipment) { item_cell_screen::RefreshEquipment(*this, markEquipment); }

void BackpackUI::RefreshEquipmentEvent() { RefreshEquipment(false); }

void BackpackUI::RefreshCost() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    const int32_t found = inventory->GetTrophyCost();
    if (CostPanel* value = _CostPanel.get()) value->Set(found);
    // The raid HUD listens to this and updates its own value panel, so the two totals change
    // together.
    FoundValueChanged().Invoke(found);
}

void BackpackUI::BackpackSort() {
    // The inventory goes first, so that the cells and the count label read the state it leaves
    // behind.
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->RefreshBackpackCapacity();
    RefreshBackpackItem();
    feedback::PlaySound("buttonSound");
}

// ------------------------------------------------------------------ the preview model

void BackpackUI::SetPoseRotation(float x, float) { PoseCharacter::Turn(ResetPoseRotationTween, x); }

// Uses the same tween handle as SetPoseRotation, so turning and turning back work on one tween.
void BackpackUI::ResetPoseRotation() { PoseCharacter::TurnBack(ResetPoseRotationTween); }

// ------------------------------------------------------------------ drag state

bool BackpackUI::IsSelectToTarget() {
    InventoryManager* inventory = InventoryManager::Instance();
    BackpackInventory_Item* s = SelectItem.get();
    BackpackInventory_Item* t = TargetItem.get();
    // False when the inventory or either end of the drag is missing; otherwise the rule for the
    // two places decides.
    return inventory && s && t && BackpackMoves::MayDrop(*inventory, s->place(), t->place());
}

void BackpackUI::ShowSelectSlot() { item_cell_screen::MarkSlots(*this, true); }

void BackpackUI::HideSelectSlot() { item_cell_screen::MarkSlots(*this, false); }
