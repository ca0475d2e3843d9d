#pragma once
// One cell of the bag screen: an equipment slot or a cell of the backpack, the safe box or the open
// container. It shows entry `TypeIndex` of the list of its kind and holds no item of its own. A click
// opens the item panel; drags and double clicks move items (the rules are BackpackMoves').
//
// A container cell that is not yet searched shows a cover (an advert badge for the advert cell); its
// search runs one second of real time and then rolls the cell. While a search runs the cell says so
// (OnSearchTrophy) through every redraw, so a cell is never searched twice; hiding the cell (the screen
// closing) stops the search and the cell stays unsearched for the next opening, but for the advert cell,
// whose advert was paid: it rolls at once.
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "raid/inventory/ItemTypes.hpp"
#include "raid/inventory/ui/InventoryCheckDragHandler.hpp"
#include "raid/ui/game/BackpackMoves.hpp"

class Trophy;

class BackpackInventory_Item : public engine::Component,
                               public engine::ui::IPointerEnterHandler,
                               public engine::ui::IPointerExitHandler {
public:
    static constexpr float SearchSeconds = 1.0f;  // real time

    // --- hooks
    void OnDisable() override;  // a running search stops with the cell
    void OnPointerEnter(engine::ui::PointerEventData& data) override;  // the drop target while a drag runs
    void OnPointerExit(engine::ui::PointerEventData& data) override;

    // --- operations
    // Writes `item` into this cell's list entry (with the gun and medicine slots' rules).
    void SetInfo(InventoryCell item);
    void RefreshInfo();
    // The handlers bound to the cell's pointer input.
    void OnBeginDrag(engine::ui::PointerEventData& data);
    void OnDrag(engine::ui::PointerEventData& data);
    void OnEndDrag(engine::ui::PointerEventData& data);
    void OnPointerClick();
    void OnPointerDoubleClick();
    // Starts this container cell's search: a normal cell not yet searched, or the advert cell.
    void SearchTrophy();
    void SearchTrophyAD();

    // --- read-only
    BagPlace place() const { return BagPlace{Slot, TypeIndex}; }
    // The list entry is still the cell shown; else the cell redraws (logged) and the caller stops.
    bool IsStillShown();
    // Whether this cell's search runs now.
    bool IsSearching() const { return searching_; }
    // The drop target's mark.
    void SetSelect(bool shown);

    // --- editor fields and state
    Inventory_SlotType Slot = Inventory_SlotType::Backpack;
    Inventory_ItemType Type = Inventory_ItemType::Common;  // always 0 for storage cells
    int TypeIndex = 0;
    engine::Ref<engine::ui::Sprite> DefaultIcon;  // shown faintly in an empty cell
    engine::Ref<engine::ui::Sprite> TrophyIcon;   // the icon under an unsearched cover
    engine::Ref<engine::ui::Image> QualityColorImage, IconImage, ADImage, NoTrophyImage;
    engine::Ref<engine::Animator> SearchTrophyAnimator;  // triggers "Move" and "Idle"
    engine::Ref<engine::ui::Slider> HealthSlider;
    engine::Ref<engine::ui::Text> QuantityText;
    engine::Ref<engine::GameObject> Select;    // drop-target highlight
    engine::Ref<engine::GameObject> NoSelect;  // lock cover: the slot cannot be dragged
    engine::Ref<InventoryCheckDragHandler> _InventoryCheckDragHandler;
    engine::AudioClipPtr GeneralAudioClip, RefineAudioClip, RareAudioClip, LegendaryAudioClip;
    InventoryCell _Inventory_Item;  // the cell shown; none before the first refresh
    bool OnSearchTrophy = false;    // this cell's search is running or done

private:
    engine::Routine Searching(bool advert);
    void StartSearch(bool advert);
    // An advert's reward for cell `index` of `container`: only while that very cell still waits for it
    // on an open screen.
    void AdvertPaid(const engine::Ref<Trophy>& container, int index);
    void PlayFoundClip();

    bool searching_ = false;
    bool searchingAdvert_ = false;  // the running search opens the advert cell (its advert was paid)
    engine::Ref<Trophy> searchedTrophy_;  // the container whose cell the running search rolls
    int searchedIndex_ = -1;
};
