#pragma once
// The raid-end screen, one per raid scene (static Instance). A raid ends in one of three ways, each shown
// here before the camp scene loads again:
//   evacuated (Open撤离, an evacuation zone): the gain shown, the guns worn by difficulty, saved, scores sent;
//   failed (Open死亡, the player's death or the time-out): the carried value shown, one revive per raid for
//     a rewarded advert; leaving empties the weapon, armour and backpack lists and saves;
//   abandoned (Open强制退出, the quit dialog): the entry fee refunded, nothing else saved.
//
// One end at a time: the first Open latches (End() is no longer None) and every later Open is ignored
// until a revive puts the raid back; each way out runs once. The screen holds the raid's pause
// (RaidPause) from its own moment on and every way out releases all pauses before it loads the camp.
// A revive reward is bound to the failed end that asked for it: after the exit, or once another end has
// latched, it does nothing.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "framework/tween/TweenCase.hpp"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

class InventoryManager;

enum class RaidEnd { None, Evacuated, Failed, Abandoned };

class GameOverUI : public engine::Component {
public:
    static constexpr int CampScene = 1;
    static constexpr int ReviveSeconds = 121;  // added to the countdown by a revive

    // --- hooks
    void Awake() override;  // Instance; the screen hidden; the player's death opens the failed end
    void Start() override;  // the revive button bound
    void OnDestroy() override;

    // --- the three ends
    void Open撤离();
    void Open死亡();
    void Open强制退出();

    // --- the buttons
    // Evacuated and abandoned ends: to the camp without further changes.
    void Exit();
    // Failed end: the carried lists emptied and saved, the score sent, to the camp.
    void 死亡Exit();
    // The revive button: a rewarded advert whose reward is 复活 (at once in the editor).
    void 广告复活();
    // The revive itself: only on the failed end that offered it, once.
    void 复活();

    // --- read-only
    static GameOverUI* Instance();
    // The end screen's earnings: a failed end loses the whole carried value, the others gain what the
    // carried value grew by since the raid began.
    static int32_t EarningsOf(RaidEnd end, const InventoryManager& inventory);
    // The end on screen (None while the raid runs, also after a revive).
    static RaidEnd CurrentEnd();
    // Raised when an end latches (its kind) and when a revive gives the raid back (None).
    static engine::Event<RaidEnd>& EndChanged();
    RaidEnd End() const { return end_; }
    bool IsShown() const;
    bool IsReviveRunning() const { return reviving_; }

    // --- editor fields
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> BackgroundCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> InfoCanvasGroup;
    engine::Ref<engine::ui::RectTransform> TitleRectTransform;
    engine::Ref<engine::ui::Text> Title;
    engine::Ref<engine::ui::Text> Earnings;
    engine::Ref<engine::ui::Button> ReviveButton;
    engine::Ref<engine::ui::Button> ExitButton;
    engine::AudioClipPtr 撤离成功Audio;
    engine::AudioClipPtr 撤离失败Audio;
    engine::Color 成功Color{0.35f, 0.85f, 0.45f, 1.0f};
    engine::Color 失败Color{0.9f, 0.25f, 0.2f, 1.0f};
    engine::Color 复活Color{0.95f, 0.8f, 0.3f, 1.0f};
    bool IsRevive = false;  // the failed end was shown once this raid: no further revive

private:
    bool Latch(RaidEnd end);
    void ShowLayout();
    void SetTitle(const std::string& text, engine::Color color);
    void SetEarnings(const std::string& text);
    void BindExit(void (GameOverUI::*leave)());
    void StopSequence();
    bool TakeLeave();
    void LeaveToCamp();
    engine::Routine Opening();
    engine::Routine Reviving();

    RaidEnd end_ = RaidEnd::None;
    int opening_ = 0;        // counts the openings: a revive reward belongs to one
    bool reviveOffered_ = false;
    bool reviving_ = false;
    bool leaving_ = false;
    bool bound_ = false;
    engine::RoutineHandle sequence_;
    Corvane::TweenCasePtr titleCase_;
    Corvane::TweenCasePtr titleColorCase_;
    Corvane::TweenCasePtr backgroundCase_;
    Corvane::TweenCasePtr infoCase_;
};
