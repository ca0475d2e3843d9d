/*
 * Shows one inventory cell on the backpack screen and turns pointer input into moves, container
 * searches and adverts. RefreshInfo copies the list entry at place() into _Inventory_Item and
 * draws it; starting a drag or double-clicking first checks through IsStillShown that the copy
 * still matches the list. A search runs as a timed coroutine that remembers its container and
 * index, then reveals the cell and redraws. The moves themselves are made by BackpackMoves.
 */
#include "raid/ui/game/BackpackInventory_Item.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "framework/audio/AudioController.hpp"
#include "inventory/Feedback.hpp"
#include "online/ads/ADManager.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/DesUI.hpp"
#include "raid/inventory/ui/ItemCellScreen.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/ui/game/BackpackUI.hpp"

namespace {

using Slot = Inventory_SlotType;

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->gameObject()->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* p = part.get()) p->SetActive(shown);
}

// Maps a slot kind to the code handed to the item panel; every kind without its own case, worn
// equipment among them, shares the equipment code.
int ContainerCode(Slot slot) {
    switch (slot) {
        case Slot::Backpack: return InventoryManager::BackpackCode;
        case Slot::SafeBox: return InventoryManager::SafeBoxCode;
        case Slot::Cwarehouse: return InventoryManager::CwarehouseCode;
        case Slot::Trophy: return DesUI::TrophyCode;
        default: return DesUI::EquipmentCode;
    }
}

// The container that is open now, or null without an inventory or an open container.
Trophy* OpenTrophy() {
    InventoryManager* inventory = InventoryManager::Instance();
    return inventory ? inventory->_Trophy.get() : nullptr;
}

}  // namespace

void BackpackInventory_Item::SetSelect(bool shown) { Show(Select, shown); }

// Passes false for betweenGunSlots, so writing a gun slot this way returns the old gun's rounds to
// the backpack first.
void BackpackInventory_Item::SetInfo(InventoryCell item) {
    if (InventoryManager* inventory = InventoryManager::Instance())
        BackpackMoves::SetInfo(*inventory, place(), std::move(item), false);
}

bool BackpackInventory_Item::IsStillShown() {
    InventoryManager* inventory = InventoryManager::Instance();
    InventoryCell* entry = inventory ? BackpackMoves::EntryOf(*inventory, place()) : nullptr;
    // Compares the cell handles, not the items: an equal item in another cell counts as changed,
    // and a missing entry does too.
    if (entry && *entry == _Inventory_Item) return true;
    engine::Log::Warning("[Backpack UI] A cell no longer shows its list entry (" + std::to_string(int(Slot)) + ", " +
                         std::to_string(TypeIndex) + "); nothing moved.");
    RefreshInfo();
    return false;
}

// ------------------------------------------------------------------ drawing

void BackpackInventory_Item::RefreshInfo() {
    // Cleared first, so that without an entry in the list the cell draws as empty.
    _Inventory_Item.reset();
    Show(ADImage, false);
    Show(NoTrophyImage, false);
    BackpackUI* screen = BackpackUI::Instance();
    const bool equipment = BackpackMoves::IsEquipment(Slot);
    if (InventoryCheckDragHandler* input = _InventoryCheckDragHandler.get()) {
        // Equipment cells get no scroll rect; the others get the one of their list while the
        // screen exists.
        input->_ScrollRect = equipment || !screen ? nullptr : screen->ScrollRectOf(Slot);
        input->IsOnScrollRect = true;
    }
    // The worn helmet, armour, backpack, head and costume are shown but not dragged here.
    Show(NoSelect, equipment && Slot != Slot::Equipment_Weapon && Slot != Slot::Equipment_Medicine);
    // A redraw of a gun slot also makes the character refresh its gun.
    if (Slot == Slot::Equipment_Weapon)
        if (CharacterBehaviour* character = CharacterBehaviour::GetBehaviour()) character->RefreshGun();

    InventoryManager* inventory = InventoryManager::Instance();
    if (InventoryCell* entry = inventory ? BackpackMoves::EntryOf(*inventory, place()) : nullptr) _Inventory_Item = *entry;
    const Inventory_Item* cell = _Inventory_Item.get();
    const item_cell_screen::CellView view = item_cell_screen::ViewOf(*this);
    if (cell && !cell->IsEmpty()) {
        item_cell_screen::DrawItem(view, *cell);
        return;
    }
    Trophy* container = Slot == Slot::Trophy ? OpenTrophy() : nullptr;
    // Cells outside a container count as searched, which sends an empty one to the plain empty
    // drawing.
    const int state = container ? container->CellState(TypeIndex) : Trophy::Searched;
    if (state == Trophy::Searched || state < 0) {
        item_cell_screen::DrawEmpty(view, DefaultIcon.get(), Slot != Slot::Trophy);
        return;
    }
    // A container cell not yet searched.
    item_cell_screen::DrawEmpty(view, DefaultIcon.get(), false);
    if (engine::ui::Image* icon = IconImage.get()) {
        icon->sprite = TrophyIcon;
        icon->color = engine::Color::white();
    }
    // Its own running search keeps it; any other redraw shows it closed.
    if (searching_ && searchedTrophy_.get() == container && searchedIndex_ == TypeIndex) {
        // The icon stays visible for the running search; the hint images were hidden above.
        Show(IconImage, true);
        return;
    }
    // With the flag cleared, StartSearch accepts the cell again.
    OnSearchTrophy = false;
    if (state == Trophy::AdvertLocked)
        Show(ADImage, true);
    else
        Show(NoTrophyImage, true);
}

// ------------------------------------------------------------------ searching

void BackpackInventory_Item::SearchTrophy() {
    Trophy* container = OpenTrophy();
    if (Slot == Slot::Trophy && container && container->CellState(TypeIndex) == Trophy::NotSearched) StartSearch(false);
}

void BackpackInventory_Item::SearchTrophyAD() {
    Trophy* container = OpenTrophy();
    if (Slot == Slot::Trophy && container && container->CellState(TypeIndex) == Trophy::AdvertLocked)
        StartSearch(true);
}

void BackpackInventory_Item::StartSearch(bool advert) {
    // Refused while the flag is up or the cell is hidden, since the coroutine stops with its
    // object.
    if (OnSearchTrophy || !gameObject()->activeInHierarchy()) return;
    OnSearchTrophy = true;
    searching_ = true;
    searchingAdvert_ = advert;
    // Container and index are noted because the cell may be redrawn for another place before the
    // wait ends.
    searchedTrophy_ = OpenTrophy();
    searchedIndex_ = TypeIndex;
    Show(NoTrophyImage, false);
    Show(ADImage, false);
    Show(IconImage, true);
    if (engine::Animator* animator = SearchTrophyAnimator.get()) animator->SetTrigger("Move");
    StartCoroutine(Searching(advert));
}

engine::Routine BackpackInventory_Item::Searching(bool advert) {
    // Real time passes even while the game clock is paused or slowed.
    co_await engine::WaitForSecondsRealtime{SearchSeconds};
    if (engine::Animator* animator = SearchTrophyAnimator.get()) animator->SetTrigger("Idle");
    Trophy* container = searchedTrophy_.get();
    const int index = searchedIndex_;
    // The search fields are reset before the reveal, otherwise RefreshInfo could still take the
    // search as running and return early.
    searching_ = false;
    searchedTrophy_ = {};
    searchedIndex_ = -1;
    // Only the container the search began in, while it is still the open one.
    if (container && container->IsOpen()) {
        if (advert)
            container->SearchTrophyAD(index);
        else
            container->SearchTrophy(index);
    }
    // The redraw loads the revealed item, which PlayFoundClip then reads for its quality.
    RefreshInfo();
    PlayFoundClip();
}

void BackpackInventory_Item::OnDisable() {
    // The engine stops the routine with the cell; the cell is unsearched again for the next opening.
    if (!searching_) return;
    // Copied out because the fields are reset before the container is called.
    Trophy* container = searchedTrophy_.get();
    const int index = searchedIndex_;
    const bool paid = searchingAdvert_;
    searching_ = false;
    searchedTrophy_ = {};
    searchedIndex_ = -1;
    OnSearchTrophy = false;
    // An advert cell is not searched again at the next opening, and its advert was watched already:
    // it rolls now, so the reward is not lost with the closing screen.
    if (paid && container) container->SearchTrophyAD(index);
}

void BackpackInventory_Item::PlayFoundClip() {
    const Inventory_Item* cell = _Inventory_Item.get();
    // An empty cell sounds like a general item.
    const ItemQuality quality = cell && !cell->IsEmpty() ? cell->ItemData->Quality : ItemQuality::General;
    switch (quality) {
        case ItemQuality::Legendary: Corvane::AudioController::PlaySound(LegendaryAudioClip); break;
        case ItemQuality::Rare: Corvane::AudioController::PlaySound(RareAudioClip); break;
        case ItemQuality::Refine: Corvane::AudioController::PlaySound(RefineAudioClip); break;
        default: Corvane::AudioController::PlaySound(GeneralAudioClip); break;
    }
}

void BackpackInventory_Item::AdvertPaid(const engine::Ref<Trophy>& container, int index) {
    BackpackUI* screen = BackpackUI::Instance();
    Trophy* t = container.get();
    // A late or repeated answer, or one meant for another container or cell, pays nothing.
    if (!screen || !screen->IsShown() || !t || !t->IsOpen() || Slot != Slot::Trophy || TypeIndex != index ||
        t->CellState(index) != Trophy::AdvertLocked) {
        engine::Log::Info("[Backpack UI] An advert reward came for a cell that no longer waits for it; nothing opens");
        return;
    }
    SearchTrophyAD();
}

// ------------------------------------------------------------------ pointer

void BackpackInventory_Item::OnPointerClick() {
    if (!_Inventory_Item || _Inventory_Item->IsEmpty()) {
        Trophy* container = Slot == Slot::Trophy ? OpenTrophy() : nullptr;
        // An empty cell reacts to a click only when it is advert-locked and not already being
        // searched.
        if (!container || container->CellState(TypeIndex) != Trophy::AdvertLocked || OnSearchTrophy) return;
        // Only Android shows an advert here; elsewhere the click starts the search directly.
        if (engine::Application::platform() != engine::RuntimePlatform::Android) {
            SearchTrophyAD();
            return;
        }
        if (!ADManager::Instance()) return;
        const engine::Ref<Trophy> owner(container);
        const int index = TypeIndex;
        // The answer may come after the cell or container is gone, so the callback holds
        // references that can be empty and the index as it was clicked; AdvertPaid checks them
        // again.
        const engine::Ref<BackpackInventory_Item> self(this);
        ADManager::Show(this, [self, owner, index] {
            if (BackpackInventory_Item* cell = self.get()) cell->AdvertPaid(owner, index);
        });
        return;
    }
    if (DesUI* panel = DesUI::Instance())
        panel->Open(_Inventory_Item, ContainerCode(Slot), TypeIndex, true, Slot == Slot::Trophy);
    feedback::PlaySound("buttonSound");
}

void BackpackInventory_Item::OnBeginDrag(engine::ui::PointerEventData& data) {
    BackpackUI* screen = BackpackUI::Instance();
    // IsStillShown comes last because a mismatch logs and redraws the cell.
    if (!screen || !_Inventory_Item || _Inventory_Item->IsEmpty() || (NoSelect && NoSelect->activeSelf()) ||
        !IsStillShown())
        return;
    item_cell_screen::BeginDrag(*screen, *this, data);
}

void BackpackInventory_Item::OnDrag(engine::ui::PointerEventData& data) {
    if (BackpackUI* screen = BackpackUI::Instance()) item_cell_screen::Drag(*screen, *this, data);
}

void BackpackInventory_Item::OnPointerEnter(engine::ui::PointerEventData&) {
    if (BackpackUI* screen = BackpackUI::Instance()) item_cell_screen::Enter(*screen, *this);
}

void BackpackInventory_Item::OnPointerExit(engine::ui::PointerEventData&) {
    if (BackpackUI* screen = BackpackUI::Instance()) item_cell_screen::Leave(*screen, *this);
}

void BackpackInventory_Item::OnEndDrag(engine::ui::PointerEventData&) {
    BackpackUI* screen = BackpackUI::Instance();
    // Ends the drag only for the cell the screen has as its selected item.
    if (!screen || screen->SelectItem.get() != this) return;
    InventoryManager* inventory = InventoryManager::Instance();
    // EndDrag runs in the condition's initialiser, so it is called even when there is no
    // inventory; a null target moves nothing and this cell is just redrawn.
    if (BackpackInventory_Item* target = item_cell_screen::EndDrag(*screen, *this); target && inventory) {
        BackpackMoves::Drop(*inventory, place(), target->place());
        target->RefreshInfo();
    }
    RefreshInfo();
    screen->RefreshCost();
}

void BackpackInventory_Item::OnPointerDoubleClick() {
    InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory || !_Inventory_Item || _Inventory_Item->IsEmpty() || !IsStillShown()) return;
    const bool moved = BackpackMoves::DoubleClick(*inventory, place());
    // DoubleClick raises no event for the container itself, so its cell is redrawn here.
    if (moved && Slot == Slot::Trophy) RefreshInfo();
}
