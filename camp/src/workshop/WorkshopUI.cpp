/*
 * Runs the crafting screen: it lists three containers, tracks the picks in the slots and turns
 * them into a new item. A craft checks the picks, rolls a quality, picks an item and changes the
 * inventory before the animation starts, so the animation only shows a settled result. While it
 * plays, crafting_ blocks Open, Exit and another craft until Finish lifts the block. List rows and
 * slots refer to each other by container and index, so a slot has to change before its row is
 * redrawn.
 */
#include "camp/workshop/WorkshopUI.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/workshop/WorkshopBox.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Random.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace {

using camp_screen::SetShown;

engine::Ref<WorkshopUI>& Live() { return camp_screen::Live<WorkshopUI>(); }

constexpr engine::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr int kContainers[] = {InventoryManager::BackpackCode, InventoryManager::SafeBoxCode,
                               InventoryManager::CwarehouseCode};

}  // namespace

WorkshopUI* WorkshopUI::Instance() { return Live().get(); }

void WorkshopUI::Awake() {
    Live() = this;
    panel_.group = SelfCanvasGroup;
    panel_.frames = Frames;
    panel_.HideNow();
    camp_screen::Bind(ExitButton, this, &WorkshopUI::Exit);
    camp_screen::Bind(合成Button, this, &WorkshopUI::合成);
    if (InventoryManager* inventory = InventoryManager::Instance()) {
        // A change in one container redraws all three lists, as the three events share one
        // handler.
        for (engine::Event<>* list : {&inventory->OnRefreshBackpackEvent, &inventory->OnRefreshSafeBoxEvent,
                                      &inventory->OnRefreshCwarehouseEvent})
            list->Add(this, [this] { RefreshBackpackItem(); });
        inventory->OnCostEvent.Add(this, [this] { RefreshCost(); });
    }
}

void WorkshopUI::OnDestroy() {
    // Running tweens still drive this screen's images, so they are ended along with it.
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
    if (Live().get() == this) Live() = {};
}

// ------------------------------------------------------------------ opening and closing

void WorkshopUI::ResetResult() {
    // Zero alpha hides the images without deactivating them, so Crafting can show them again
    // through colour and fades alone.
    for (const auto& icon : Icon)
        if (icon) icon->color = kClearWhite;
    for (const auto& image : {OutIcon, OutIcon_QualityColor})
        if (image) image->color = kClearWhite;
}

// Ignored during a craft, because the reset would wipe the images being animated. Luck and its
// button start afresh at each opening.
void WorkshopUI::Open() {
    if (crafting_) return;
    ResetResult();
    Luck = false;
    if (engine::ui::Button* luck = 广告运气Button.get()) luck->SetInteractable(true);
    if (engine::ui::Text* label = 广告运气Text.get()) label->SetText(LuckCaption);
    camp_sounds::Play("buttonSound");
    panel_.Open(*this, [this] {
        for (engine::ui::ScrollRect* view :
             {BackpackScrollRect.get(), SafeBoxScrollRect.get(), CwarehouseScrollRect.get()})
            if (view) view->SetVerticalNormalizedPosition(1.0f);
        // Slots are emptied before the lists are drawn. In the other order, rows picked last time
        // would still find themselves in a slot and show as selected.
        for (const auto& slot : SelectItems)
            if (slot) {
                slot->Clear();
                slot->RefreshInfo();
            }
        RefreshBackpackItem();
        RefreshCost();
    });
}

void WorkshopUI::Exit() {
    if (crafting_) return;
    camp_sounds::Play("buttonSound");
    // The inventory is saved from the callback handed to Close. Without an inventory there is
    // nothing to save.
    panel_.Close(*this, [] {
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
    });
}

// ------------------------------------------------------------------ lists and slots

std::vector<engine::Ref<WorkshopUI_Item>>& WorkshopUI::CellsOf(int inventoryIndex) {
    // A code that is neither the backpack nor the safe box falls through to the warehouse list, so
    // a wrong code raises no error here.
    return inventoryIndex == InventoryManager::BackpackCode  ? BackpackItems
           : inventoryIndex == InventoryManager::SafeBoxCode ? SafeBoxItems
                                                             : CwarehouseItems;
}

// Rebuilds one container's rows from its current entries. Without an inventory the rows stay
// hidden and the count reads 0.
void WorkshopUI::RefreshList(int inventoryIndex) {
    InventoryManager* inventory = InventoryManager::Instance();
    const InventoryList* entries = inventory ? inventory->Container(inventoryIndex) : nullptr;
    std::vector<engine::Ref<WorkshopUI_Item>>& cells = CellsOf(inventoryIndex);
    camp_screen::HideRows(cells);
    engine::ui::ScrollRect* view = inventoryIndex == InventoryManager::BackpackCode  ? BackpackScrollRect.get()
                                   : inventoryIndex == InventoryManager::SafeBoxCode ? SafeBoxScrollRect.get()
                                                                                     : CwarehouseScrollRect.get();
    engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
    if (entries)
        for (size_t i = 0; i < entries->size(); ++i) {
            WorkshopUI_Item* cell =
                camp_screen::RowAt(content, WorkshopInventory_ItemPrefab, cells, int(i), "Workshop");
            // If one row can't be had, the rest are left out, but the count below still gives the
            // full number of entries.
            if (!cell) break;
            // Both keys are set before RefreshInfo, which uses them to look up the entry.
            cell->ItemIndex = int(i);
            cell->InventoryIndex = inventoryIndex;
            cell->RefreshInfo();
        }
    engine::ui::Text* count = inventoryIndex == InventoryManager::BackpackCode  ? BackpackIndexText.get()
                              : inventoryIndex == InventoryManager::SafeBoxCode ? SafeBoxIndexText.get()
                                                                                : CwarehouseIndexText.get();
    if (count) count->SetText(std::to_string(entries ? entries->size() : 0) + "格");
}

void WorkshopUI::RefreshBackpackItem() {
    for (int container : kContainers) RefreshList(container);
}

void WorkshopUI::RefreshCell(int inventoryIndex, int itemIndex) {
    // Inactive rows are passed over, since they can still carry an index from a time when the list
    // was longer.
    for (const auto& cell : CellsOf(inventoryIndex))
        if (cell && cell->ItemIndex == itemIndex && cell->gameObject()->activeSelf()) cell->RefreshInfo();
}

void WorkshopUI::RefreshCost() { camp_screen::ShowCoins(_CostPanel); }

// Matches by place, not by item, so two entries of the same item are told apart. Null means the
// entry isn't picked.
WorkshopSlotUI_Item* WorkshopUI::SlotHolding(int inventoryIndex, int itemIndex) const {
    for (const auto& slot : SelectItems)
        if (slot && !slot->IsEmpty() && slot->InventoryIndex == inventoryIndex && slot->ItemIndex == itemIndex)
            return slot.get();
    return nullptr;
}

// Fills slots in SelectItems order. Null tells the caller that all are taken.
WorkshopSlotUI_Item* WorkshopUI::FirstEmptySlot() const {
    for (const auto& slot : SelectItems)
        if (slot && slot->IsEmpty()) return slot.get();
    return nullptr;
}

void WorkshopUI::广告运气() {
    // Luck stays on across crafts until Open clears it. The button is switched off for the same
    // span.
    Luck = true;
    if (engine::ui::Button* luck = 广告运气Button.get()) luck->SetInteractable(false);
    if (engine::ui::Text* label = 广告运气Text.get()) label->SetText(LuckUsedCaption);
}

// ------------------------------------------------------------------ crafting

void WorkshopUI::合成() {
    // Checks, rolls and exchanges in that order. Each refusal up to the call to Craft leaves the
    // inventory as it was.
    InventoryManager* inventory = InventoryManager::Instance();
    engine::DataLibrary* library = InventoryManager::Data();
    if (crafting_ || !inventory || !library) return;
    // The picks as they stand now: a slot whose cell moved, emptied or changed since is let go.
    std::vector<WorkshopCraft::Input> inputs;
    // With no slots at all there is nothing to craft from, so that counts as missing too.
    bool missing = SelectItems.empty();
    for (const auto& slot : SelectItems) {
        if (!slot) continue;
        const WorkshopCraft::Input input{slot->InventoryIndex, slot->ItemIndex, slot->_Inventory_Item};
        if (!slot->IsEmpty() && WorkshopCraft::StillValid(*inventory, input)) {
            inputs.push_back(input);
            continue;
        }
        if (!slot->IsEmpty()) {
            engine::Log::Warning("[Workshop] An input no longer lies where it was picked; its slot is emptied.");
            // Clear resets both values to -1, so they are copied for the row refresh that follows
            // it.
            const int container = slot->InventoryIndex, index = slot->ItemIndex;
            slot->Clear();
            RefreshCell(container, index);
        }
        slot->RefreshInfo();
        missing = true;
    }
    // Tested after the loop, so one press lets go of all outdated picks instead of stopping at the
    // first.
    if (missing) {
        camp_sounds::Refuse("没有足够的合成物品！");
        return;
    }
    std::vector<ItemQuality> qualities;
    for (const auto& input : inputs) qualities.push_back(input.cell->ItemData->Quality);
    // The roll comes before any change to the inventory, so a quality with no matching item costs
    // the player nothing.
    const ItemQuality quality = WorkshopCraft::Roll(WorkshopCraft::WeightsFor(Luck, qualities), Luck,
                                                    engine::Random::Range(0, WorkshopCraft::RollRange));
    const std::vector<const InventoryItem*> candidates = WorkshopCraft::Candidates(*library, quality);
    if (candidates.empty()) {
        camp_sounds::Refuse("合成失败！(404)");
        return;
    }
    const InventoryItem* item = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    camp_sounds::Play("buttonSound");

    // The pictures are copied while the slots still show their items. A missing slot or icon adds
    // an empty entry, which keeps sprites[i] in step with SelectItems[i].
    std::vector<engine::Ref<engine::ui::Sprite>> sprites;
    for (const auto& slot : SelectItems)
        sprites.push_back(slot && slot->IconImage ? slot->IconImage->sprite : engine::Ref<engine::ui::Sprite>());
    // The exchange is made and saved here, so closing the game during the animation doesn't undo
    // it.
    const WorkshopCraft::Result result = WorkshopCraft::Craft(*inventory, inputs, item);
    if (!result.item) {
        camp_sounds::Refuse("合成失败！(405)");
        return;
    }
    for (const auto& slot : SelectItems)
        if (slot) slot->Clear();
    // Without a box in the scene the animation is skipped and the result is announced at once.
    if (!WorkshopBox::Instance()) {
        Finish(result);
        return;
    }
    // Set before the coroutine starts. Finish must run to undo both this and the disabled group.
    crafting_ = true;
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = false;
    StartCoroutine(Crafting(result, std::move(sprites)));
}

// Common end of both paths, animated or not. The slots are already cleared, so they redraw as
// placeholders, and they are reactivated because Crafting hides them.
void WorkshopUI::Finish(const WorkshopCraft::Result& result) {
    ResetResult();
    for (const auto& slot : SelectItems)
        if (slot) {
            slot->RefreshInfo();
            slot->gameObject()->SetActive(true);
        }
    Corvane::MessageUI::ShowMessage(WorkshopCraft::ResultMessage(result));
    crafting_ = false;
    // Control returns only if the panel is fully open. In another state the group is left as it
    // is.
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get(); group && panel_.state() == CampPanel::State::Open)
        group->interactable = true;
}

// The parameters are taken by value because the coroutine outlives the call that started it. Its
// waits add up to 0.2 + 0.1 + 1.2 + 2.0 = 3.5 seconds.
engine::Routine WorkshopUI::Crafting(WorkshopCraft::Result result,
                                     std::vector<engine::Ref<engine::ui::Sprite>> sprites) {
    tweens_.clear();
    engine::ui::Image* out = OutIcon.get();
    // Stops at the shorter list, so a slot without a flying icon stays visible and takes no part.
    for (size_t i = 0; i < SelectItems.size() && i < Icon.size(); ++i) {
        engine::ui::Image* flying = Icon[i].get();
        WorkshopSlotUI_Item* slot = SelectItems[i].get();
        if (!flying || !slot) continue;
        // The flight starts where the slot's own icon lies, so the icon seems to leave the slot as
        // the slot is hidden.
        if (engine::ui::Image* from = slot->IconImage.get())
            flying->transform()->SetPosition(from->transform()->position());
        flying->sprite = i < sprites.size() ? sprites[i] : engine::Ref<engine::ui::Sprite>();
        flying->color = engine::Color::white();
        slot->gameObject()->SetActive(false);
        if (out)
            tweens_.push_back(
                Corvane::TransformTweenCases::DOMove(flying->transform(), out->transform()->position(), 0.3f));
    }
    co_await engine::WaitForSeconds{0.2f};
    // The fade starts 0.2 seconds into the 0.3 second flight and lasts 0.1, so both end together
    // as the box opens.
    for (const auto& icon : Icon)
        if (icon) tweens_.push_back(Corvane::GraphicTweenCases::DOFade(icon.get(), 0.0f, 0.1f));
    co_await engine::WaitForSeconds{0.1f};
    const engine::Color colour = result.item->GetQualityColor();
    if (WorkshopBox* box = WorkshopBox::Instance()) box->Open(colour);
    // The box's own waits come to 0.25 + 0.4 + 0.5 = 1.15 seconds, so the result appears just
    // after its last sound.
    co_await engine::WaitForSeconds{1.2f};
    if (out) {
        out->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(result.item->icon());
        out->color = kClearWhite;
        tweens_.push_back(Corvane::GraphicTweenCases::DOFade(out, 1.0f, 0.5f));
    }
    if (engine::ui::Image* tint = OutIcon_QualityColor.get()) {
        // Starts in the quality's colour at zero alpha, so the fade changes opacity and not hue.
        tint->color = engine::Color(colour.r, colour.g, colour.b, 0.0f);
        tweens_.push_back(Corvane::GraphicTweenCases::DOFade(tint, 1.0f, 0.5f));
    }
    co_await engine::WaitForSeconds{2.0f};
    // Ended before Finish, so that no tween writes to the images after ResetResult has hidden
    // them. The 0.5 second fades leave the result in full view for about 1.5 seconds.
    for (auto& tween : tweens_)
        if (tween) tween->Kill();
    tweens_.clear();
    Finish(result);
}
