#pragma once
// The raid HUD's central panel, one per raid scene (static Instance): the countdown, the kill feed with
// its multi-kill counter, the two gun buttons and the medicine button, the evacuation and medicine
// progress bars, the found-loot value, the damage and heal flashes and the minimap with its full-map view.
//
// It listens to the combat row: kills and hits of enemies (BaseEnemyBehavior's events), the player's
// health (PlayerHealthHud), the gun and medicine refreshes (GunHud) and the bag screen's found value.
// The countdown and the feed run in scaled time. Once a raid end has latched the countdown stops and
// the HUD takes no input until a revive gives the raid back. The container and door markers and the
// interaction button are the finder's (SearchHud), which sits on the same page.
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/enemy/EnemyTier.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
class UIAnimator;
}  // namespace engine::ui

class CostPanel;
class KillUI_Item;
class MedicineSelectButton;
class WeaponSelectButton;

class GameFunctionUI : public engine::Component {
public:
    static constexpr float RedBelowSeconds = 120.0f;
    static constexpr int CounterFromKills = 5;  // the multi-kill counter shows from this kill of a window

    // --- hooks
    void Awake() override;  // Instance; listens to the combat row
    void Start() override;  // hides the feed and bars, binds the map buttons, reads the raid time
    void Update() override;
    void OnDestroy() override;

    // --- operations
    void OnKill(EnemyTier tier);
    // The found value: the inventory's GetTrophyCost.
    void RefreshCost();
    void ShowAddHealth();
    void ShowDamage();
    // The full map (true) or the minimap (false); the full map pauses the raid while it is open.
    void OpenMap(bool open);
    // Turns the follow camera's swing arm by 0.1 x `x` degrees of yaw; `y` is not used.
    void SetCameraRotation(float x, float y);
    // The countdown gains `seconds` (a revive; from a stopped countdown at -1 it goes on from there).
    void AddGameOverTime(int seconds);
    // The evacuation bar: shown or hidden, emptied; its fill.
    void ShowEvacuationProgress(bool shown);
    void SetEvacuationProgress(float fill);
    // The countdown's text for `seconds` ("mm:ss", minutes wrapping at 60).
    static std::string ClockText(int seconds);

    // --- read-only
    static GameFunctionUI* Instance();
    bool IsMapOpen() const { return mapOpen_; }
    // No raid end latched: the HUD's buttons act.
    static bool TakesInput();

    // --- editor fields
    std::vector<engine::Ref<WeaponSelectButton>> WeaponSelectButtons;
    engine::Ref<MedicineSelectButton> _MedicineSelectButton;
    engine::Ref<engine::ui::UIAnimator> AddHealth;
    engine::Ref<engine::ui::UIAnimator> Damage;
    engine::Ref<CostPanel> _CostPanel;
    engine::Ref<engine::GameObject> InteractionProgress;
    engine::Ref<engine::ui::Image> InteractionProgressFill;
    engine::Ref<engine::GameObject> EvacuationProgress;
    engine::Ref<engine::ui::Image> EvacuationProgressFill;
    int AllKill = 0;
    float killTime = 2.0f;
    int killQuantity = 0;
    float killNowTime = -1.0f;
    engine::Ref<engine::ui::Text> KillText;
    std::vector<engine::Ref<KillUI_Item>> killUI_Items;
    engine::Ref<engine::GameObject> MiniMap;
    engine::Ref<engine::GameObject> MaxMapFrame;
    engine::Ref<engine::ui::Button> MaxMapButton;
    engine::Ref<engine::ui::Button> MinMapButton;
    engine::AudioClipPtr OpenMapAudio;
    engine::Ref<engine::ui::Text> TimeText;
    int GameOverTime = 99999;
    float OneTime = 0.0f;
    // The page the HUD's buttons sit on: no input while a raid end is on screen.
    engine::Ref<engine::ui::CanvasGroup> InputGroup;

private:
    void ShowTime(int seconds, engine::Color color);
    void CloseFeed();
    void RefreshButtons();
    void RefreshMedicine();
    void SetInputEnabled(bool enabled);
    void ShowMedicineProgress(bool shown);

    bool mapOpen_ = false;
    Corvane::TweenCasePtr killTextCase_;
};
