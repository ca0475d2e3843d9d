/*
 * Stops time for as long as any owner holds the pause: Hold and Release edit one shared list, and
 * Apply turns it into a time scale of 0 or 1. If two screens hold and one releases, time stays
 * stopped until the other does too.
 */
#include "raid/ui/game/RaidPause.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "ServiceState.hpp"
#include "engine/core/Time.hpp"

namespace {

struct State {
    // Lifetimes instead of owner pointers, so that a destroyed owner can be recognised and no
    // longer counts.
    std::vector<std::shared_ptr<engine::Lifetime>> holds;
};

State& S() { return ServiceState<State>(); }

void Apply() {
    State& s = S();
    std::erase_if(s.holds, [](const std::shared_ptr<engine::Lifetime>& h) { return !h || !h->alive; });
    engine::Time::SetTimeScale(s.holds.empty() ? 1.0f : 0.0f);
}

}  // namespace

void RaidPause::Hold(const engine::Object* owner) {
    if (!owner) return;
    State& s = S();
    std::shared_ptr<engine::Lifetime> life = owner->lifetime();
    // One entry per owner, so a single Release undoes any number of Holds.
    if (std::find(s.holds.begin(), s.holds.end(), life) == s.holds.end()) s.holds.push_back(std::move(life));
    Apply();
}

void RaidPause::Release(const engine::Object* owner) {
    if (!owner) return;
    State& s = S();
    const std::shared_ptr<engine::Lifetime> life = owner->lifetime();
    const bool held = std::find(s.holds.begin(), s.holds.end(), life) != s.holds.end();
    std::erase(s.holds, life);
    // Releasing a pause one never held changes nothing: another screen's pause stays.
    if (held) Apply();
}

void RaidPause::ReleaseAll() {
    S().holds.clear();
    engine::Time::SetTimeScale(1.0f);
}

bool RaidPause::IsHeldBy(const engine::Object* owner) {
    if (!owner) return false;
    const State& s = S();
    return std::find(s.holds.begin(), s.holds.end(), owner->lifetime()) != s.holds.end() && owner->lifetime()->alive;
}

bool RaidPause::IsPaused() {
    const State& s = S();
    return std::any_of(s.holds.begin(), s.holds.end(), [](const auto& h) { return h && h->alive; });
}
