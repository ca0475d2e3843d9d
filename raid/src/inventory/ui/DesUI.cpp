// The panel's two views, its button table and its fades.
#include "raid/inventory/ui/DesUI.hpp"

#include <algorithm>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "inventory/Amounts.hpp"
#include "inventory/Feedback.hpp"

namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.15f;
// Opening waits once, as long as the fade-in. Closing waits twice, 0.2 s in all, which outlasts
// the 0.15 s fade-out, so the panel is not switched off in mid-fade.
constexpr float kContentDelay = 0.1f;  // real-time waits of both sequences

engine::Ref<DesUI>& InstanceRef() {
    static engine::Ref<DesUI> instance = [] {
        // The static's initialiser runs once, so the hook is added once. The hook calls
        // InstanceRef only later; a call during the initialisation would re-enter a static that is
        // still being built.
        engine::Loop::AddResetHook([] { InstanceRef().reset(); });
        return engine::Ref<DesUI>();
    }();
    return instance;
}

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* t = label.get()) t->SetText(std::move(text));
}

void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (engine::ui::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

std::string Coins(int32_t amount) { return feedback::FormatAmount(amount) + "<sprite=0>"; }

}  // namespace

DesUI* DesUI::Instance() { return InstanceRef().get(); }

// The panel that woke last is the one Instance returns.
void DesUI::Awake() { InstanceRef() = this; }

void DesUI::Start() { Initialise(); }

// Also run by the first Open or Exit, should one come before the panel has started.
void DesUI::Initialise() {
    // Start can come after an Open that has already initialised the panel. Without this guard it
    // would add the button handlers a second time and close the panel that was just opened.
    if (initialised_) return;
    initialised_ = true;
    if (engine::ui::Button* b = 出售Button.get()) b->onClick.Add(this, [this] { 出售(); });
    if (engine::ui::Button* b = 修复Button.get()) b->onClick.Add(this, [this] { 修复(); });
    if (engine::ui::Button* b = 分割Button.get()) b->onClick.Add(this, [this] { 分割(); });
    if (engine::ui::Button* b = 丢弃Button.get()) b->onClick.Add(this, [this] { 销毁(); });
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) {
        group->gameObject()->SetActive(true);
        group->alpha = 0.0f;
        group->interactable = false;
    }
    if (engine::GameObject* content = DesUI_Item.get()) content->SetActive(false);
    state_ = State::Closed;
    gameObject()->SetActive(false);
}

void DesUI::Open(InventoryCell item, int inventoryIndex, int index, bool isGame, bool isSafeBox) {
    // A refused call returns before any member changes, so a panel that is already open keeps its
    // item.
    if (!item || item->IsEmpty()) {
        engine::Log::Warning("[DesUI] Open: the cell is empty; there is nothing to show");
        return;
    }
    // The two Open overloads each set one source and clear the other, so ShowContent cannot mix an
    // owned cell with a catalogue entry.
    _Item = std::move(item);
    _InventoryItem = nullptr;
    _InventoryIndex = inventoryIndex;
    _Index = index;
    _IsGame = isGame;
    _IsSafeBox = isSafeBox;
    BeginOpening();
}

void DesUI::Open(const InventoryItem* item) {
    if (!item) {
        engine::Log::Warning("[DesUI] Open: no item definition to show");
        return;
    }
    _Item.reset();
    // The container index and the place flags keep their old values here; ByPlace leaves before
    // reading them when the view is not an owned one.
    _InventoryItem = item;
    BeginOpening();
}

void DesUI::Exit() {
    feedback::PlaySound("buttonSound");
    Close();
}

void DesUI::StopSequence() {
    // Both the routine and the fade must go before a new sequence starts: a leftover Closing would
    // switch off a panel that has just been reopened, and an old fade would compete for the alpha.
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
    if (fade_) fade_->Kill();
    fade_.reset();
}

void DesUI::BeginOpening() {
    // Must precede the activation below, because the first Initialise ends by deactivating the
    // panel.
    Initialise();
    StopSequence();
    engine::ui::CanvasGroup* group = SelfCanvasGroup.get();
    if (group) {
        group->alpha = 0.0f;
        group->interactable = false;
    }
    if (engine::GameObject* content = DesUI_Item.get()) content->SetActive(false);
    gameObject()->SetActive(true);
    state_ = State::Opening;
    // The panel itself was activated just above, so being inactive here means that a parent is
    // hidden.
    if (!gameObject()->activeInHierarchy()) {
        // Under a hidden screen no routine can run: the panel is open at once, and shows when its
        // screen does.
        ShowContent();
        if (group) {
            group->alpha = 1.0f;
            group->interactable = true;
        }
        state_ = State::Open;
        return;
    }
    if (group) fade_ = Corvane::UITweenCases::DOFade(group, 1.0f, kFadeInSeconds, 0.0f, true);
    sequence_ = StartCoroutine(Opening());
}

engine::Routine DesUI::Opening() {
    co_await engine::WaitForSecondsRealtime{kContentDelay};
    // The content is filled in only now, so it shows the cell as it is after the wait, not as it
    // was at the call of Open.
    ShowContent();
    // The fade lasts as long as the wait and may be a frame short of its end; it is stopped and
    // the final alpha written directly.
    if (fade_) fade_->Kill();
    fade_.reset();
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) {
        group->alpha = 1.0f;
        group->interactable = true;
    }
    state_ = State::Open;
    // The handle is dropped as the routine ends, so that StopSequence does not try to stop a
    // finished one.
    sequence_ = {};
}

void DesUI::Close() {
    Initialise();
    // A second Close during the fade must not restart it. A panel that is still Opening passes and
    // is turned round.
    if (state_ == State::Closed || state_ == State::Closing) return;
    StopSequence();
    engine::ui::CanvasGroup* group = SelfCanvasGroup.get();
    // Buttons stop responding at once, not when the fade ends, so no second action can be pressed
    // on the way out.
    if (group) group->interactable = false;
    if (!gameObject()->activeInHierarchy()) {
        if (group) group->alpha = 0.0f;
        if (engine::GameObject* content = DesUI_Item.get()) content->SetActive(false);
        state_ = State::Closed;
        gameObject()->SetActive(false);
        return;
    }
    state_ = State::Closing;
    if (group) fade_ = Corvane::UITweenCases::DOFade(group, 0.0f, kFadeOutSeconds, 0.0f, true);
    sequence_ = StartCoroutine(Closing());
}

engine::Routine DesUI::Closing() {
    co_await engine::WaitForSecondsRealtime{kContentDelay};
    // The content goes at 0.1 s, while the frame is still fading; the panel itself follows at 0.2
    // s.
    if (engine::GameObject* content = DesUI_Item.get()) content->SetActive(false);
    co_await engine::WaitForSecondsRealtime{kContentDelay};
    if (fade_) fade_->Kill();
    fade_.reset();
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->alpha = 0.0f;
    state_ = State::Closed;
    sequence_ = {};
    // Deactivation comes last, after state and handle are settled, so nothing remains to be done
    // once the object that runs this routine is inactive.
    gameObject()->SetActive(false);
}

void DesUI::ShowContent() {
    const InventoryItem* item = IsOwnedView() ? _Item->ItemData : _InventoryItem;
    if (!item) return;
    if (engine::GameObject* content = DesUI_Item.get()) content->SetActive(true);
    SetText(NameText, item->GetName());
    SetText(QualityText, item->GetQuality());
    SetText(TypeText, ItemTypeLabel(item->_ItemType));
    if (engine::ui::Image* tint = QualityColor.get()) tint->color = item->GetQualityColor();
    // An item without an icon name clears the sprite; otherwise the icon of the item shown before
    // would stay.
    if (engine::ui::Image* icon = Icon.get())
        icon->sprite = item->icon().empty() ? nullptr : engine::AssetDatabase::Get<engine::ui::Sprite>(item->icon());

    if (!IsOwnedView()) {
        SetText(DesText, item->GetShopDes() + "\n价值：" + Coins(item->Cost));
        SetText(QuantityText, "");
        for (auto* button : {&出售Button, &修复Button, &分割Button, &丢弃Button}) Show(*button, false);
        return;
    }
    SetText(DesText, _Item->GetDes());
    if (engine::ui::Text* quantity = QuantityText.get()) {
        quantity->gameObject()->SetActive(item->IsStackable());
        // The text is written for unstackable items too, but its object is hidden for them.
        quantity->SetText(std::to_string(_Item->Quantity));
    }
    const Offer offer = Offered();
    // Each button is set on every showing, hidden or shown, so nothing carries over from the
    // previous item.
    Show(出售Button, offer.sell);
    Show(修复Button, offer.repair);
    Show(分割Button, offer.split);
    Show(丢弃Button, offer.discard);
    SetText(出售Text, "出售（" + Coins(_Item->GetCost()) + "）");
    SetText(修复Text, NeedsNoRepair(*_Item) ? std::string("无需修复") : "修复（" + Coins(RepairPrice(*_Item)) + "）");
}

// Which actions the place allows, whatever the item.
DesUI::Offer DesUI::ByPlace() const {
    Offer o;
    if (!IsOwnedView()) return o;
    // For example, outside a raid container 1 allows selling, repair and splitting, while the
    // equipment allows repair alone. In a raid container 1 allows splitting and discarding,
    // container 2 only splitting.
    const bool storage = _InventoryIndex >= 0 && _InventoryIndex <= 2;
    if (!_IsGame) {
        o.sell = storage;
        o.repair = storage || _InventoryIndex == EquipmentCode;
        o.split = storage;
    } else {
        o.split = storage || _InventoryIndex == TrophyCode;
        o.discard = _InventoryIndex == 0 || _InventoryIndex == 1;
    }
    return o;
}

// The buttons shown: the place's actions that fit the item.
DesUI::Offer DesUI::Offered() const {
    Offer o = ByPlace();
    // The lines below read _Item, which the catalogue view has cleared.
    if (!IsOwnedView()) return o;
    o.repair = o.repair && HasDurability(_Item->ItemData->_ItemType);
    // A stack of one is not offered the split, since one half would be empty.
    o.split = o.split && _Item->ItemData->IsStackable() && _Item->Quantity > 1;
    return o;
}

// A full cell, or a kind without a full durability, has nothing to repair; a cell above its full
// durability must not be paid for its repair.
bool DesUI::NeedsNoRepair(const Inventory_Item& cell) {
    return cell.Health >= cell.ItemData->MaxDurability();
}

int32_t DesUI::RepairPrice(const Inventory_Item& cell) {
    // Also keeps the division below from a zero maximum: with a maximum of 0, any health from 0 up
    // counts as needing no repair.
    if (NeedsNoRepair(cell)) return 0;
    // A full repair costs half the item's price, in proportion to what is missing: at health 25 of
    // 100 and a cost of 1000, 0.75 * 500 gives 375.
    const float missing = 1.0f - float(cell.Health) / float(cell.ItemData->MaxDurability());
    const float half = float(cell.ItemData->Cost) * 0.5f;
    return std::max(0, amounts::Truncate(missing * half));
}
