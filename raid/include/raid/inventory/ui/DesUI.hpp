#pragma once
// The item panel that opens when the player clicks an item: name, kind, quality and its colour, icon,
// quantity and description, with the actions that fit where the item lies and where the player is (sell
// and repair in the camp, discard in a raid, split a stack anywhere). Its catalogue view describes a
// definition that the player does not own, without actions. One per scene that shows items.
//
// The panel is this component's object; it fades in and out in real time, because the in-raid screen
// that opens it pauses the game. Opening or closing while a fade runs drops the running sequence, so
// the panel always ends in the state last asked for.
//
// Every action changes the inventory before the one save that follows it (the coin operation's), so a
// crash between the two can neither duplicate an item nor take coins for nothing. Inside a raid nothing
// is saved: quitting the raid must leave the inventory as it was at launch.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/inventory/Inventory_Item.hpp"

class DesUI : public engine::Component {
public:
    // Container codes of `_InventoryIndex` beyond the inventory's own 0, 1 and 2.
    static constexpr int EquipmentCode = -1;
    static constexpr int TrophyCode = -2;  // a cell of the open loot container

    enum class State { Closed, Opening, Open, Closing };

    // --- hooks
    void Awake() override;  // Instance = this
    void Start() override;  // binds the four buttons; the panel starts closed

    // --- operations
    // Owned view of a cell at `index` of the place `inventoryIndex` (0 backpack, 1 safe box, 2 warehouse,
    // -1 an equipment slot, -2 a loot-container cell); `isGame` in a raid; `isSafeBox` for loot cells.
    void Open(InventoryCell item, int inventoryIndex, int index, bool isGame, bool isSafeBox);
    // Catalogue view of a definition: no quantity, no action, the value under the description.
    void Open(const InventoryItem* item);
    // The close control: the button sound, then closing.
    void Exit();
    // The four actions, bound to their buttons. Each does nothing where its button is not offered.
    void 出售();  // sell
    void 修复();  // repair
    void 分割();  // split a stack into two cells
    void 销毁();  // discard

    // --- read-only
    static DesUI* Instance();
    State state() const { return state_; }

    // --- editor fields and state
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;  // the whole panel: alpha and interactable
    engine::Ref<engine::GameObject> DesUI_Item;            // the content, hidden while the panel fades
    engine::Ref<engine::ui::Text> NameText, TypeText, QualityText, QuantityText, DesText;
    engine::Ref<engine::ui::Text> 修复Text, 出售Text;  // captions of the repair and sell buttons
    engine::Ref<engine::ui::Image> QualityColor;       // tinted by the quality colour
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Button> 修复Button, 分割Button, 出售Button, 丢弃Button;
    InventoryCell _Item;                          // the shown cell (owned view)
    const InventoryItem* _InventoryItem = nullptr;  // the shown definition (catalogue view)
    int32_t _InventoryIndex = 0;                  // where the cell lies (container code)
    int32_t _Index = 0;                           // the cell's index there
    bool _IsGame = false;                         // opened in a raid
    bool _IsSafeBox = false;                      // a cell of the open loot container

private:
    struct Offer {
        bool sell = false, repair = false, split = false, discard = false;
    };

    void Initialise();
    void BeginOpening();
    void Close();
    void StopSequence();
    void ShowContent();
    Offer ByPlace() const;  // what the place allows, whatever the item
    Offer Offered() const;  // the buttons shown
    void RaiseChanged(int inventoryIndex) const;
    // The list entry that should hold `_Item`, or null (logged) when the cell is no longer there.
    InventoryCell* ShownSlot(const char* action);
    bool IsOwnedView() const { return _Item && !_Item->IsEmpty(); }
    engine::Routine Opening();
    engine::Routine Closing();

    static bool NeedsNoRepair(const Inventory_Item& cell);
    // What repairing the cell costs: the missing share of half its value, in single precision.
    static int32_t RepairPrice(const Inventory_Item& cell);

    bool initialised_ = false;
    State state_ = State::Closed;
    engine::RoutineHandle sequence_;
    Corvane::TweenCasePtr fade_;
};
