/*
 * Drives the raid HUD: the countdown, kill feed, map switch, progress bars and weapon and medicine
 * buttons. Events attached in Awake push changes in from enemies, health, guns, the backpack and
 * the end screen, while Update advances the two timers, one for the feed and one for the raid
 * clock. TakesInput is the shared gate: once GameOverUI has an end, the clock stops and map
 * opening and camera turning are refused. The full map holds the raid pause under this object, so
 * each path that closes it also releases that pause.
 */
#include "raid/ui/game/GameFunctionUI.hpp"

#include <cmath>
#include <cstdio>

#include "KillCase.hpp"
#include "ServiceState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAnimator.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/PlayerHealthHud.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/ui/CostPanel.hpp"
#include "raid/ui/game/BackpackUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"
#include "raid/ui/game/KillUI_Item.hpp"
#include "raid/ui/game/MapCamera.hpp"
#include "raid/ui/game/MapDisplay.hpp"
#include "raid/ui/game/MedicineSelectButton.hpp"
#include "raid/ui/game/PlayAudioController.hpp"
#include "raid/ui/game/RaidPause.hpp"
#include "raid/ui/game/WeaponSelectButton.hpp"
#include "raid/weapons/GunHud.hpp"
#include "ui/game/RaidMaps.hpp"

namespace {

engine::Ref<GameFunctionUI>& Live() { return ServiceState<engine::Ref<GameFunctionUI>>(); }

// Makes 0.9999 s of summed frame time count as a full second.
constexpr float kSecondSlack = 1e-4f;
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kBossColor{0.8207547f, 0.236476f, 0.1742168f, 1.0f};
constexpr engine::Color kEliteColor{0.9056604f, 0.8197181f, 0.1751513f, 1.0f};

// Tiers other than Boss and Elite get white.
engine::Color TierColor(EnemyTier tier) {
    switch (tier) {
        case EnemyTier::Boss: return kBossColor;
        case EnemyTier::Elite: return kEliteColor;
        default: return kWhite;
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

GameFunctionUI* GameFunctionUI::Instance() { return Live().get(); }

// Other raid screens ask this too before they act, so it depends on the end alone and not on
// whether a HUD exists.
bool GameFunctionUI::TakesInput() { return GameOverUI::CurrentEnd() == RaidEnd::None; }

std::string GameFunctionUI::ClockText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[8];
    // The remainders keep both fields to two digits, so the text takes five characters and a
    // terminator and fits the buffer. 754 seconds give 12:34.
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

// ---------------------------------------------------------------- hooks

void GameFunctionUI::Awake() {
    Live() = this;
    // A kill reported without an enemy still counts, as a regular one.
    BaseEnemyBehavior::OnKillEvent().Add(this, [this](BaseEnemyBehavior* enemy) {
        OnKill(enemy ? enemy->Tier() : EnemyTier::Regular);
    });
    BaseEnemyBehavior::OnHitEvent().Add(this, [](BaseEnemyBehavior*) { PlayAudioController::PlayHitAudio(); });
    PlayerHealthHud::Damaged().Add(this, [this] { ShowDamage(); });
    PlayerHealthHud::Healed().Add(this, [this] { ShowAddHealth(); });
    PlayerHealthHud::MedicineShown().Add(this, [this](bool shown) { ShowMedicineProgress(shown); });
    PlayerHealthHud::MedicineProgress().Add(this, [this](float fill) {
        if (engine::ui::Image* image = InteractionProgressFill.get()) image->SetFillAmount(fill);
    });
    GunHud::GunButtonsRefresh().Add(this, [this] { RefreshButtons(); });
    GunHud::MedicineButtonRefresh().Add(this, [this] { RefreshMedicine(); });
    BackpackUI::FoundValueChanged().Add(this, [this](int32_t) { RefreshCost(); });
    // Input comes back if the end is set to None again, but a map closed by the end stays closed.
    GameOverUI::EndChanged().Add(this, [this](RaidEnd end) { SetInputEnabled(end == RaidEnd::None); });
}

void GameFunctionUI::Start() {
    for (const auto& item : killUI_Items)
        if (KillUI_Item* entry = item.get()) entry->gameObject()->SetActive(false);
    if (engine::ui::Text* text = KillText.get()) text->gameObject()->SetActive(false);
    SetShown(InteractionProgress, false);
    SetShown(EvacuationProgress, false);
    if (engine::ui::Button* button = MaxMapButton.get()) button->onClick.Add(this, [this] { OpenMap(true); });
    if (engine::ui::Button* button = MinMapButton.get()) button->onClick.Add(this, [this] { OpenMap(false); });
    // Brings cameras, frames and mapOpen_ to the minimap state by the same route as the button.
    OpenMap(false);
    GameOverTime = raid_maps::RaidSeconds();
    ShowTime(GameOverTime, float(GameOverTime) < RedBelowSeconds ? kRed : kWhite);
    RefreshButtons();
    RefreshMedicine();
    RefreshCost();
}

void GameFunctionUI::OnDestroy() {
    KillCase(killTextCase_);
    RaidPause::Release(this);
    // A newer HUD may have registered already; its reference must not be cleared.
    if (Live().get() == this) Live() = {};
}

void GameFunctionUI::Update() {
    const float dt = engine::Time::deltaTime();
    // Above zero the feed is running; once it has run out, CloseFeed hides it and sets exactly -1,
    // which marks it as closed so later frames skip it. This part comes before the end check, so
    // the feed also closes while an end is on screen.
    if (killNowTime > 0.0f)
        killNowTime -= dt;
    else if (killNowTime != -1.0f)
        CloseFeed();

    // The countdown stops once an end is on screen: a second end cannot come from it.
    if (!TakesInput()) return;
    OneTime += dt;
    // A second of frames adds up to a hair under 1 in floats; it still counts as the second.
    if (OneTime < 1.0f - kSecondSlack || GameOverTime == -1) return;
    GameOverTime -= 1;
    OneTime = 0.0f;
    // From 1 the time falls to 0 and is then stored as -1, the mark for a finished countdown that
    // the check above stops at. The clock shows 0 rather than the mark.
    if (GameOverTime <= 0) {
        GameOverTime = -1;
        ShowTime(0, kRed);
        if (GameOverUI* screen = GameOverUI::Instance()) screen->Open死亡();
        return;
    }
    // The threshold itself is still white; red starts one second below it.
    ShowTime(GameOverTime, float(GameOverTime) < RedBelowSeconds ? kRed : kWhite);
}

void GameFunctionUI::ShowTime(int seconds, engine::Color color) {
    if (engine::ui::Text* text = TimeText.get()) {
        text->SetText(ClockText(seconds));
        text->color = color;
    }
}

void GameFunctionUI::AddGameOverTime(int seconds) {
    GameOverTime += seconds;
    // The current second starts over. With 30 s left and 0.7 s of the second gone, adding 60 shows
    // 01:30, and the next step comes a full second later.
    OneTime = 0.0f;
    ShowTime(GameOverTime, float(GameOverTime) < RedBelowSeconds ? kRed : kWhite);
}

// ---------------------------------------------------------------- kill feed

void GameFunctionUI::CloseFeed() {
    for (const auto& item : killUI_Items)
        if (KillUI_Item* entry = item.get()) entry->gameObject()->SetActive(false);
    if (engine::ui::Text* text = KillText.get()) text->gameObject()->SetActive(false);
    // Ends the streak: the next kill counts from 1 again. AllKill is left as it is.
    killQuantity = 0;
    killNowTime = -1.0f;
}

void GameFunctionUI::OnKill(EnemyTier tier) {
    const engine::Color color = TierColor(tier);
    AllKill += 1;
    killQuantity += 1;
    // Each kill restarts the feed's time, so a streak lasts as long as the gaps between kills stay
    // shorter than killTime.
    killNowTime = killTime;

    // The entry standing last is the oldest: it moves to the top for the newest kill.
    KillUI_Item* newest = nullptr;
    for (const auto& item : killUI_Items) {
        KillUI_Item* entry = item.get();
        if (!entry) continue;
        engine::Transform* t = entry->transform();
        // With A, B and C as the parent's children, C at index 2 of 3 is picked and the order
        // becomes C, A, B; the next kill then picks B. The entries are thus reused in turn without
        // creating new ones.
        if (t->parent() && t->GetSiblingIndex() == t->parent()->childCount() - 1) {
            newest = entry;
            break;
        }
    }
    const bool fromLast = newest != nullptr;
    // If no entry stands last, for example because another object does, the first in the list is
    // used and the other titles are left alone.
    if (!newest && !killUI_Items.empty()) newest = killUI_Items.front().get();
    if (newest) {
        // Activated before Play, so the entry is live when its animation is asked for.
        newest->transform()->SetAsFirstSibling();
        newest->gameObject()->SetActive(true);
        newest->Play(color);
        if (fromLast)
            for (const auto& item : killUI_Items)
                if (KillUI_Item* other = item.get(); other && other != newest)
                    if (engine::ui::Image* title = other->Title.get()) title->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    }

    if (killQuantity >= CounterFromKills)
        if (engine::ui::Text* text = KillText.get()) {
            text->gameObject()->SetActive(true);
            text->SetText("X" + std::to_string(killQuantity));
            engine::Transform* t = text->transform();
            // A punch cut short leaves the scale somewhere off 1, so it is put back before the
            // next one starts.
            t->SetLocalScale(engine::Vector3(1.0f));
            KillCase(killTextCase_);
            // A punch: a damped shake of the scale around 1, 10 swings over 0.2 s.
            engine::Ref<engine::Transform> target(t);
            killTextCase_ = Corvane::Tween::DoFloat(this, 0.0f, 1.0f, 0.2f, [target](float p) {
                // At p = 0.05 the sine is 1 and the scale is 1.095; the factor 1 - p shrinks the
                // swing until p = 1 gives exactly 1.
                if (engine::Transform* tr = target.get())
                    tr->SetLocalScale(engine::Vector3(1.0f + 0.1f * std::sin(p * 10.0f * 3.14159265f) * (1.0f - p)));
            });
        }
    PlayAudioController::PlayKillAudio();
}

// ---------------------------------------------------------------- buttons and bars

void GameFunctionUI::RefreshButtons() {
    for (const auto& button : WeaponSelectButtons)
        if (WeaponSelectButton* b = button.get()) b->Refresh();
}

void GameFunctionUI::RefreshMedicine() {
    if (MedicineSelectButton* b = _MedicineSelectButton.get()) b->Refresh();
}

void GameFunctionUI::ShowMedicineProgress(bool shown) {
    if (engine::ui::Image* fill = InteractionProgressFill.get()) {
        const MedicineSelectButton* medicine = _MedicineSelectButton.get();
        const engine::ui::Image* selection = medicine ? medicine->SelectImage.get() : nullptr;
        // The bar takes the colour of the medicine button's selection image, and white when hidden
        // or when there is none.
        fill->color = shown && selection ? selection->color : kWhite;
        if (shown) fill->SetFillAmount(0.0f);
    }
    SetShown(InteractionProgress, shown);
}

void GameFunctionUI::ShowEvacuationProgress(bool shown) {
    // Emptied both on showing and on hiding, so an old fill does not flash up the next time.
    SetEvacuationProgress(0.0f);
    SetShown(EvacuationProgress, shown);
}

void GameFunctionUI::SetEvacuationProgress(float fill) {
    if (engine::ui::Image* image = EvacuationProgressFill.get()) image->SetFillAmount(fill);
}

void GameFunctionUI::RefreshCost() {
    const InventoryManager* inventory = InventoryManager::Instance();
    // Reads the total from the inventory instead of the event's argument, so Start can use the
    // same method before an event has come.
    if (CostPanel* panel = _CostPanel.get(); panel && inventory) panel->Set(inventory->GetTrophyCost());
}

void GameFunctionUI::ShowAddHealth() {
    if (engine::ui::UIAnimator* animator = AddHealth.get()) animator->SetTrigger("Heal");
}

void GameFunctionUI::ShowDamage() {
    if (engine::ui::UIAnimator* animator = Damage.get()) animator->SetTrigger("Hit");
}

// Follows the raid's end. Raycasts are switched along with interactable, so touches over the group
// can reach what lies behind it while input is off.
void GameFunctionUI::SetInputEnabled(bool enabled) {
    if (engine::ui::CanvasGroup* group = InputGroup.get()) {
        group->interactable = enabled;
        group->blocksRaycasts = enabled;
    }
    if (!enabled && mapOpen_) {
        // The full map gives way to the end screen; its pause goes with it.
        mapOpen_ = false;
        // The same steps as OpenMap(false), but without its sound. The release covers just this
        // HUD's hold.
        if (MapCamera* camera = MapCamera::Instance()) camera->ShowFullMap(false);
        if (MapDisplay* display = MapDisplay::Instance()) SetShown(display->map_1, false);
        SetShown(MiniMap, true);
        SetShown(MaxMapFrame, false);
        RaidPause::Release(this);
    }
}

// ---------------------------------------------------------------- maps and camera

void GameFunctionUI::OpenMap(bool open) {
    // Opening needs a raid without an end; closing is let through at any time.
    if (open && !TakesInput()) return;
    mapOpen_ = open;
    if (MapCamera* camera = MapCamera::Instance()) camera->ShowFullMap(open);
    if (MapDisplay* display = MapDisplay::Instance()) SetShown(display->map_1, open);
    SetShown(MiniMap, !open);
    SetShown(MaxMapFrame, open);
    if (open)
        RaidPause::Hold(this);
    else
        RaidPause::Release(this);
    Corvane::AudioController::PlaySound(OpenMapAudio);
}

void GameFunctionUI::SetCameraRotation(float x, float) {
    if (!TakesInput()) return;
    Zarn::CameraController* camera = Zarn::CameraController::Instance();
    engine::Transform* arm = camera ? camera->SwingArm.get() : nullptr;
    if (!arm) return;
    const engine::Vector3 euler = arm->localEulerAngles();
    // Turns the arm about its y angle by a tenth of x, so 50 adds 5, and keeps the other two
    // angles. The second argument is not used.
    arm->SetLocalRotation(engine::math::Euler(euler.x, euler.y + 0.1f * x, euler.z));
}
