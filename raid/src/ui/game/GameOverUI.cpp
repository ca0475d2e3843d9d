/*
 * Runs the end of a raid: an evacuation, a failure or a forced exit opens the screen, which leads
 * back to the camp or, after a failure, possibly into a revive. Every opening passes Latch, which
 * admits one end at a time, then fills the layout and starts Opening; every way out passes
 * TakeLeave, which admits one press. end_, reviving_, leaving_ and opening_ carry the state
 * between button presses, ad callbacks and coroutines. sequence_ holds the one running coroutine,
 * so StopSequence has to come before another is started.
 */
#include "raid/ui/game/GameOverUI.hpp"

#include "KillCase.hpp"
#include "ServiceState.hpp"
#include "ui/game/RaidMaps.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/TextTweenCases.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "inventory/Feedback.hpp"
#include "online/ads/ADManager.hpp"
#include "online/leaderboard/Leaderboards.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/PlayerHealthHud.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/ui/game/BackpackMoves.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/RaidPause.hpp"

namespace {

constexpr const char* kLog = "[Game Over UI] ";

engine::Ref<GameOverUI>& Live() { return ServiceState<engine::Ref<GameOverUI>>(); }

std::string Amount(int32_t value) { return feedback::FormatAmount(value); }

}  // namespace

GameOverUI* GameOverUI::Instance() { return Live().get(); }

// The result is signed: a failure counts the whole GetGameCost as lost, any other end gives the
// difference to GameStartCost. With GetGameCost at 500 and GameStartCost at 300, Failed gives -500
// and Evacuated gives 200.
int32_t GameOverUI::EarningsOf(RaidEnd end, const InventoryManager& inventory) {
    return end == RaidEnd::Failed ? -inventory.GetGameCost() : inventory.GetGameCost() - inventory.GameStartCost;
}

// None is the answer both when no screen is alive and when no end is latched.
RaidEnd GameOverUI::CurrentEnd() {
    const GameOverUI* screen = Instance();
    return screen ? screen->end_ : RaidEnd::None;
}

// The event is built on the first call, and the same step registers the hook that drops its
// listeners on a loop reset. The static itself stays, so the hook is added only once.
engine::Event<RaidEnd>& GameOverUI::EndChanged() {
    static engine::Event<RaidEnd> event = [] {
        engine::Loop::AddResetHook([] { EndChanged().Clear(); });
        return engine::Event<RaidEnd>();
    }();
    return event;
}

// ---------------------------------------------------------------- hooks

void GameOverUI::Awake() {
    Live() = this;
    // IsShown reads this same active flag, so the screen counts as closed from here until
    // ShowLayout.
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->gameObject()->SetActive(false);
    PlayerHealthHud::Died().Add(this, [this] { Open死亡(); });
}

void GameOverUI::Start() {
    // A second Start must not add the revive handler again.
    if (bound_) return;
    bound_ = true;
    if (engine::ui::Button* revive = ReviveButton.get()) revive->onClick.Add(this, [this] { 广告复活(); });
}

void GameOverUI::OnDestroy() {
    StopSequence();
    // Another screen may have registered in its own Awake before this one is destroyed; its entry
    // must stay.
    if (Live().get() == this) Live() = {};
}

bool GameOverUI::IsShown() const {
    const engine::ui::CanvasGroup* group = SelfCanvasGroup.get();
    return group && group->gameObject()->activeSelf();
}

// ---------------------------------------------------------------- the three ends

bool GameOverUI::Latch(RaidEnd end) {
    // During a revive end_ stays Failed until the raid is given back, so an end that arrives in
    // that time is refused here too.
    if (end_ != RaidEnd::None || leaving_) {
        engine::Log::Info(std::string(kLog) + "A raid end is already on screen; the later one is ignored");
        return false;
    }
    end_ = end;
    // Each accepted end gets a new number, by which 广告复活 recognises a reward that was asked for
    // under an earlier end.
    ++opening_;
    reviveOffered_ = false;
    // A revive still closing gives way: the new end must not be hidden by its last step.
    StopSequence();
    reviving_ = false;
    // Listeners are told after end_ is set, so CurrentEnd already agrees with the value they
    // receive.
    EndChanged().Invoke(end);
    return true;
}

// Puts every part where Opening expects it: background and info at alpha 0, the title at y 300
// from where it slides to -100, and the group not interactable, so that the buttons wait until
// Opening has finished.
void GameOverUI::ShowLayout() {
    if (engine::ui::CanvasGroup* bg = BackgroundCanvasGroup.get()) bg->alpha = 0.0f;
    if (engine::ui::CanvasGroup* info = InfoCanvasGroup.get()) info->alpha = 0.0f;
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) {
        group->interactable = false;
        group->alpha = 1.0f;
        group->gameObject()->SetActive(true);
    }
    if (engine::ui::RectTransform* title = TitleRectTransform.get()) title->SetAnchoredPosition({0.0f, 300.0f});
}

void GameOverUI::SetTitle(const std::string& text, engine::Color color) {
    if (engine::ui::Text* title = Title.get()) {
        title->SetText(text);
        title->color = color;
    }
}

void GameOverUI::SetEarnings(const std::string& text) {
    if (engine::ui::Text* earnings = Earnings.get()) earnings->SetText(text);
}

// Bound anew at each opening, because a failure leaves through 死亡Exit and the other ends through
// Exit. Without the Clear, an opening after a revive would still carry the earlier handler.
void GameOverUI::BindExit(void (GameOverUI::*leave)()) {
    engine::ui::Button* exit = ExitButton.get();
    if (!exit) return;
    exit->gameObject()->SetActive(true);
    exit->onClick.Clear();
    exit->onClick.Add(this, [this, leave] { (this->*leave)(); });
}

void GameOverUI::Open撤离() {
    if (!Latch(RaidEnd::Evacuated)) return;
    RaidPause::Hold(this);
    ShowLayout();
    SetTitle("撤离成功", 成功Color);
    if (InventoryManager* inventory = InventoryManager::Instance()) {
        // The gain is read before the wear takes its share.
        SetEarnings("收益：" + Amount(EarningsOf(RaidEnd::Evacuated, *inventory)) + "<sprite=0>");
        // The rounds still loaded were taken from the backpack when the raid began: they come home there
        // (as many as fit), or every evacuation would lose two magazines.
        for (int slot = 0; slot < 2; ++slot) BackpackMoves::ReturnRounds(*inventory, slot);
        inventory->SetWeaponAbrasion();
        // Saved after the rounds have come back and the wear is applied, so that the stored
        // inventory holds both.
        inventory->Save();
        const GameFunctionUI* hud = GameFunctionUI::Instance();
        // Without a HUD the evacuation is still submitted, with 0 kills.
        Leaderboards::SubmitEvacuation(inventory->GetOnGameCost(), hud ? hud->AllKill : 0,
                                       inventory->Search非洲之星());
    }
    if (engine::ui::Button* revive = ReviveButton.get()) revive->gameObject()->SetActive(false);
    Corvane::AudioController::PlaySound(撤离成功Audio);
    BindExit(&GameOverUI::Exit);
    sequence_ = StartCoroutine(Opening());
}

void GameOverUI::Open死亡() {
    if (!Latch(RaidEnd::Failed)) return;
    ShowLayout();  // the raid runs on until the opening pauses it
    SetTitle("撤离失败", 失败Color);
    // EarningsOf is negative for a failure, so it is turned positive for the formatter and the
    // minus is written by the text: -500 goes in as 500 behind a "-".
    if (const InventoryManager* inventory = InventoryManager::Instance())
        SetEarnings("收益：-" + Amount(-EarningsOf(RaidEnd::Failed, *inventory)) + "<sprite=0>");
    // IsRevive is read before it is set: the offer stands only if no earlier failure has set it,
    // and this opening uses it up whether or not the player accepts.
    reviveOffered_ = !IsRevive;
    IsRevive = true;
    if (engine::ui::Button* revive = ReviveButton.get()) revive->gameObject()->SetActive(reviveOffered_);
    BindExit(&GameOverUI::死亡Exit);
    Corvane::AudioController::PlaySound(撤离失败Audio);
    sequence_ = StartCoroutine(Opening());
}

// Looks like a failure but is settled differently: the launch fee is paid back, and Exit clears no
// items, unlike 死亡Exit.
void GameOverUI::Open强制退出() {
    if (!Latch(RaidEnd::Abandoned)) return;
    RaidPause::Hold(this);
    ShowLayout();
    SetTitle("撤离失败", 失败Color);
    if (const InventoryManager* inventory = InventoryManager::Instance())
        SetEarnings("收益：" + Amount(EarningsOf(RaidEnd::Abandoned, *inventory)) + "<sprite=0>");
    // The fee taken at launch: none, the map's fee or twice it, by difficulty. Only the coins are stored.
    if (const MapInfo* map = raid_maps::Launched()) {
        InventoryManager::AddCostAlone(map->DifficultyCost * BalanceController::UpgradesDifference());
        Corvane::MessageUI::HaveShowMessage("已返还支付费用！");
    } else {
        engine::Log::Warning(std::string(kLog) + "No map has the stored world index; nothing is refunded");
    }
    if (engine::ui::Button* revive = ReviveButton.get()) revive->gameObject()->SetActive(false);
    BindExit(&GameOverUI::Exit);
    Corvane::AudioController::PlaySound(撤离失败Audio);
    sequence_ = StartCoroutine(Opening());
}

// The waits are in real time because a held pause sets the time scale to 0, where a scaled wait
// would not end. The title arrives at 0.6 s, the background fades in from there, the pause and the
// info follow at 0.8 s, and the buttons work from 1.05 s.
engine::Routine GameOverUI::Opening() {
    if (engine::ui::RectTransform* title = TitleRectTransform.get())
        titleCase_ = Corvane::RectTransformTweenCases::DOAnchoredPosition(title, engine::Vector2(0.0f, -100.0f), 0.6f,
                                                                          0.0f, true);
    co_await engine::WaitForSecondsRealtime{0.6f};
    if (engine::ui::CanvasGroup* bg = BackgroundCanvasGroup.get())
        backgroundCase_ = Corvane::UITweenCases::DOFade(bg, 1.0f, 0.25f, 0.0f, true);
    co_await engine::WaitForSecondsRealtime{0.2f};
    // For a death this is the first hold. The other two ends hold already, and a second Hold by
    // the same owner adds nothing.
    RaidPause::Hold(this);
    if (engine::ui::CanvasGroup* info = InfoCanvasGroup.get())
        infoCase_ = Corvane::UITweenCases::DOFade(info, 1.0f, 0.25f, 0.0f, true);
    co_await engine::WaitForSecondsRealtime{0.25f};
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = true;
    // Cleared so that StopSequence does not try to stop a coroutine that has run out.
    sequence_ = {};
}

// The tweens are killed along with the coroutine: one left running would keep writing the alpha,
// colour or position that the next sequence sets.
void GameOverUI::StopSequence() {
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
    KillCase(titleCase_);
    KillCase(titleColorCase_);
    KillCase(backgroundCase_);
    KillCase(infoCase_);
}

// ---------------------------------------------------------------- leaving

bool GameOverUI::TakeLeave() {
    // The first press wins: a second finger or the gamepad cannot run a way out twice.
    if (leaving_ || end_ == RaidEnd::None || reviving_) return false;
    // Nothing here clears it again: from now on Latch, the revive and the other exit all refuse,
    // as the scene is about to change.
    leaving_ = true;
    return true;
}

// Drops the holds of other screens as well. The time scale changes only when it is set, so the
// camp could otherwise start with time stopped.
void GameOverUI::LeaveToCamp() {
    RaidPause::ReleaseAll();
    engine::SceneManager::LoadScene(CampScene);
}

void GameOverUI::Exit() {
    if (!TakeLeave()) return;
    feedback::PlaySound("buttonSound");
    LeaveToCamp();
}

void GameOverUI::死亡Exit() {
    // The end is tested before TakeLeave, because TakeLeave sets leaving_ and a press refused
    // after that would lock the screen.
    if (end_ != RaidEnd::Failed || !TakeLeave()) return;
    feedback::PlaySound("buttonSound");
    if (InventoryManager* inventory = InventoryManager::Instance()) {
        // The items are cleared on the way out and not when the raid fails, so a revive finds them
        // still there.
        inventory->ClearGetInGameItem();
        inventory->Save();
        Leaderboards::SubmitDeathExit(inventory->GetOnGameCost());
    }
    LeaveToCamp();
}

// ---------------------------------------------------------------- revive

void GameOverUI::广告复活() {
    // The offer is not withdrawn here but in 复活, so an ad that brings no reward leaves the button
    // usable.
    if (end_ != RaidEnd::Failed || !reviveOffered_ || reviving_ || leaving_) return;
    if (engine::Application::platform() == engine::RuntimePlatform::LinuxEditor) {
        复活();
        return;
    }
    // Copied before the ad starts. If the reward was asked for under end 1 and arrives when
    // opening_ is 2, the numbers differ and it is dropped.
    const int opening = opening_;
    ADManager::Show(this, [this, opening] {
        if (opening != opening_) {
            engine::Log::Info(std::string(kLog) + "A revive reward came for an end that is gone; nothing happens");
            return;
        }
        复活();
    });
}

// The conditions are tested again because the state may have changed while the ad was up. Two
// rewards for one offer revive once: the first clears reviveOffered_ and the second stops at the
// test.
void GameOverUI::复活() {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // A time-out ends the raid with the player alive: the revive gives the raid back all the same (the
    // character's own Resurrection acts only on a body).
    if (end_ != RaidEnd::Failed || !reviveOffered_ || reviving_ || leaving_ || !player) {
        engine::Log::Info(std::string(kLog) + "No revive now; the reward does nothing");
        return;
    }
    reviving_ = true;
    reviveOffered_ = false;
    // Opening must not go on, or it could hold the pause again and make the buttons work in the
    // middle of the revive.
    StopSequence();
    // Moved before Reviving lifts the pause, so the raid resumes with the player at SpawnPos.
    player->SetPosition(player->SpawnPos);
    sequence_ = StartCoroutine(Reviving());
}

engine::Routine GameOverUI::Reviving() {
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = false;
    if (engine::ui::CanvasGroup* info = InfoCanvasGroup.get())
        infoCase_ = Corvane::UITweenCases::DOFade(info, 0.0f, 0.25f, 0.0f, true);
    if (engine::ui::Text* title = Title.get()) {
        title->SetText("复活成功");
        titleColorCase_ = Corvane::TextTweenCases::DOColor(title, 复活Color, 0.25f, 0.0f, true);
    }
    co_await engine::WaitForSecondsRealtime{0.25f};
    if (engine::ui::RectTransform* title = TitleRectTransform.get())
        titleCase_ = Corvane::RectTransformTweenCases::DOAnchoredPosition(title, engine::Vector2(0.0f, -300.0f), 0.25f,
                                                                          0.0f, true);
    // Time runs again 0.25 s before the player is resurrected, unless another owner still holds
    // the pause.
    RaidPause::Release(this);
    co_await engine::WaitForSecondsRealtime{0.25f};

    // The raid is given back here: from now on a new end may latch (and stops this sequence).
    reviving_ = false;
    end_ = RaidEnd::None;
    // The player and the clock are restored before the event, so whoever hears None meets a raid
    // that is running again.
    if (CharacterBehaviour* player = CharacterBehaviour::GetBehaviour()) player->Resurrection();
    if (GameFunctionUI* hud = GameFunctionUI::Instance()) hud->AddGameOverTime(ReviveSeconds);
    EndChanged().Invoke(RaidEnd::None);
    if (engine::ui::CanvasGroup* bg = BackgroundCanvasGroup.get())
        backgroundCase_ = Corvane::UITweenCases::DOFade(bg, 0.0f, 0.2f, 0.0f, true);
    co_await engine::WaitForSecondsRealtime{0.2f};
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->gameObject()->SetActive(false);
    sequence_ = {};
}
