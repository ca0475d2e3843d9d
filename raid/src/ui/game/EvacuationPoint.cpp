/*
 * Counts down an evacuation while the player stands in a trigger volume and asks GameOverUI for
 * the evacuation ending when the time is up. The trigger callbacks keep TriggerIndex, Update
 * advances nowtime while that count is above zero, and the HUD bar and the label are both derived
 * from nowtime. Leaving the volume resets the wait to zero.
 */
#include "raid/ui/game/EvacuationPoint.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Text.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"

namespace {

bool IsPlayer(const engine::Collider* other) { return other && other->gameObject()->CompareTag("Player"); }

}  // namespace

void EvacuationPoint::Awake() {
    if (!_Collider) _Collider = GetComponent<engine::Collider>();
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    // Update divides by this time.
    if (!(EvacuationTime > 0.0f)) {
        engine::Log::Error("[Evacuation Point] \"" + gameObject()->name() + "\" has an evacuation time of " +
                           std::to_string(EvacuationTime) + " s; " + std::to_string(int(DefaultEvacuationTime)) +
                           " s are used");
        EvacuationTime = DefaultEvacuationTime;
    }
    ShowCountdown();
}

void EvacuationPoint::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    // Counts player colliders, not players. With two of them, entering gives 1 then 2, and the bar
    // is hidden only when the second has left.
    TriggerIndex += 1;
    if (TriggerIndex == 1)
        if (GameFunctionUI* hud = GameFunctionUI::Instance()) hud->ShowEvacuationProgress(true);
}

void EvacuationPoint::OnTriggerExit(engine::Collider* other) {
    if (!IsPlayer(other) || TriggerIndex <= 0) return;
    TriggerIndex -= 1;
    if (TriggerIndex > 0) return;
    if (GameFunctionUI* hud = GameFunctionUI::Instance()) hud->ShowEvacuationProgress(false);
    nowtime = 0.0f;
    ShowCountdown();
}

void EvacuationPoint::Update() {
    engine::Collider* volume = _Collider.get();
    if (TriggerIndex <= 0 || !volume || !volume->enabled()) return;
    // A body on the ground does not leave, and nothing leaves once an end is on screen.
    if (CharacterBehaviour::IsDead() || !GameFunctionUI::TakesInput()) return;
    nowtime += engine::Time::deltaTime();
    if (GameFunctionUI* hud = GameFunctionUI::Instance()) hud->SetEvacuationProgress(std::min(nowtime / EvacuationTime, 1.0f));
    ShowCountdown();
    if (nowtime <= EvacuationTime) return;
    // Update returns early on a disabled volume, so the ending is requested once.
    volume->SetEnabled(false);
    if (GameOverUI* screen = GameOverUI::Instance()) screen->Open撤离();
}

void EvacuationPoint::ShowCountdown() {
    engine::ui::Text* text = CountdownText.get();
    if (!text) return;
    if (nowtime <= 0.0f) {
        text->SetText("撤离点");
        return;
    }
    // Rounds up, so of 5 s with 3.2 s passed it shows 2s. The clamp turns the slight overshoot of
    // the last frame into 0s.
    const int left = int(std::ceil(std::max(EvacuationTime - nowtime, 0.0f)));
    text->SetText("撤离 " + std::to_string(left) + "s");
}
