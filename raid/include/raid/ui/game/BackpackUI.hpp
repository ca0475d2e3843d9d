#pragma once
// The raid's bag screen: the worn equipment, the backpack, the safe box and, when the player opened a
// loot container, that container's cells, with the value found in this raid and the turnable preview
// model. It pauses the raid while it is shown (RaidPause). Opened by a container (it listens to
// Trophy::OpenScreenEvent) and, without one, by the HUD's bag button.
//
// Opening and closing are sequences in real time, so they run while the raid is paused. Opening fades
// in, draws the cells and then searches the container's cells one after another (one every 0.3 s, each
// lasting 1 s). Closing fades out, releases the pause and the container after 0.1 s and hides the screen
// 0.25 s later. The last call wins: closing stops the opening and its searches; opening during the
// closing sequence cancels it and leaves the screen open and the raid paused.
//
// The screen holds no item state (everything lives in InventoryManager and the open Trophy) and saves
// nothing: a raid keeps the inventory of its launch on disk until the raid ends.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/inventory/ui/CostPanel.hpp"
#include "raid/ui/game/BackpackInventory_Item.hpp"

class BackpackUI : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float CloseReleaseSeconds = 0.1f;  // from the start of closing to the pause's release
    static constexpr float SearchInterval = 0.3f;

    enum class State { Closed, Opening, Open, Closing };

    // --- hooks
    void Awake() override;  // Instance; the screen hidden; listens to the containers and the inventory
    void Start() override;  // binds the close and sort buttons
    void OnDestroy() override;

    // --- operations
    void Open();
    void Exit();
    void BackpackSort();
    // The inventory's listeners.
    void RefreshEquipmentEvent();
    void RefreshBackpackItem();
    void RefreshCost();
    // Drag state (the cells drive it).
    bool IsSelectToTarget();
    void ShowSelectSlot();
    void HideSelectSlot();
    // The model area: a drag turns the preview by half its horizontal amount, the release turns it back.
    void SetPoseRotation(float x, float y);
    void ResetPoseRotation();

    // --- read-only
    static BackpackUI* Instance();
    State state() const { return state_; }
    bool IsShown() const { return state_ == State::Opening || state_ == State::Open; }
    // The screen's cells and scroll view of a storage kind (container cells included); null for others.
    std::vector<engine::Ref<BackpackInventory_Item>>* CellsOf(Inventory_SlotType slot);
    engine::ui::ScrollRect* ScrollRectOf(Inventory_SlotType slot) const;
    // The value found in this raid, each time the screen shows it again (for the HUD's copy).
    static engine::Event<int32_t>& FoundValueChanged();

    // --- editor fields and state
    engine::Ref<BackpackInventory_Item> SelectItem, TargetItem;
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;  // on the screen object
    engine::Ref<engine::ui::Image> TargetImage;
    std::vector<engine::Ref<engine::GameObject>> Frames;
    engine::Ref<engine::GameObject> TrophyFrame;
    engine::Ref<engine::ui::ScrollRect> BackpackScrollRect, SafeBoxScrollRect, TrophyScrollRect;
    engine::Ref<engine::ui::Button> ExitButton, BackpackSortButton;
    engine::Ref<CostPanel> _CostPanel;
    engine::Ref<engine::ui::Text> BackpackIndexText, SafeBoxIndexText;
    engine::ObjectTemplate BackpackInventory_ItemPrefab;
    std::vector<engine::Ref<BackpackInventory_Item>> CostumeItems, WeaponItems, ArmorItems;
    std::vector<engine::Ref<BackpackInventory_Item>> BackpackItems, SafeBoxItems, TrophyItems;
    engine::AudioClipPtr OpenAudio;
    Corvane::TweenCasePtr ResetPoseRotationTween;

private:
    engine::Routine Opening();
    engine::Routine Closing();
    void StopSequence();
    void SetFramesShown(bool shown);
    void RefreshEquipment(bool markEquipment);
    void RefreshList(Inventory_SlotType slot, const InventoryList* entries);
    engine::GameObject* ScreenObject() const;

    State state_ = State::Closed;
    engine::RoutineHandle sequence_;
    Corvane::TweenCasePtr fade_;
    bool bound_ = false;
};
