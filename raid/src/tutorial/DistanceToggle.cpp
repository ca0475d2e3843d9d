/*
 * Tells listed objects when the player comes within their showing distance or leaves it. Init
 * stores the player and starts one coroutine that runs Check each frame; Check compares the
 * distance with the remembered side and calls the object only on a change. The static functions
 * share a single State. Disable pauses the checks but keeps the list, while Unload drops
 * everything.
 */
#include "raid/tutorial/DistanceToggle.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.hpp"
#include "framework/tween/Tween.hpp"
#include "ServiceState.hpp"

namespace {

struct Entry {
    IDistanceToggle* toggle = nullptr;
    // The side last told to the toggle. It starts as outside, so an object added around the player
    // is told of an entry at the next check.
    bool inside = false;
};

struct State {
    std::vector<Entry> distanceToggles;
    bool isActive = false;
    engine::Ref<engine::Transform> playerTransform;
    engine::RoutineHandle updateCoroutine{};
    bool running = false;
};

State& S() { return ServiceState<State>(); }

bool Within(const IDistanceToggle& toggle, const engine::Transform& player) {
    // The border belongs to the zone: a distance equal to ShowingDistance is inside.
    return engine::math::Distance(player.position(), toggle.DistancePointPosition()) <= toggle.ShowingDistance();
}

void Check() {
    State& s = S();
    engine::Transform* player = s.playerTransform.get();
    if (!s.isActive || !player) return;
    // A toggle may leave the list while it is told; walk a copy of the pointers.
    std::vector<IDistanceToggle*> toggles;
    for (const Entry& e : s.distanceToggles) toggles.push_back(e.toggle);
    for (IDistanceToggle* toggle : toggles) {
        // Searched anew for each toggle, because an earlier callback may have removed it or
        // shifted the entries.
        auto it = std::find_if(s.distanceToggles.begin(), s.distanceToggles.end(),
                               [toggle](const Entry& e) { return e.toggle == toggle; });
        // A toggle that isn't showing keeps its remembered side; a change made meanwhile is told
        // once it shows again.
        if (it == s.distanceToggles.end() || !toggle->IsShowing()) continue;
        const bool inside = Within(*toggle, *player);
        if (inside == it->inside) continue;
        // Stored before the callback, which may change the list and leave the iterator invalid.
        it->inside = inside;
        if (inside)
            toggle->PlayerEnteredZone();
        else
            toggle->PlayerLeavedZone();
    }
}

engine::Routine Watch() {
    while (true) {
        co_await engine::NextFrame{};
        Check();
    }
}

}  // namespace

void DistanceToggle::Init(engine::Transform* playerTransform) {
    State& s = S();
    s.playerTransform = playerTransform;
    s.isActive = true;
    // A further Init swaps the player but keeps the running coroutine; a second one would double
    // the checks.
    if (s.running) return;
    s.updateCoroutine = Corvane::Tween::InvokeCoroutine(Watch());
    s.running = true;
}

void DistanceToggle::AddObject(IDistanceToggle* toggle) {
    if (!toggle) return;
    State& s = S();
    // An object is listed once, however often it is added, so one RemoveObject is enough.
    if (std::none_of(s.distanceToggles.begin(), s.distanceToggles.end(),
                     [toggle](const Entry& e) { return e.toggle == toggle; }))
        s.distanceToggles.push_back(Entry{toggle, false});
}

void DistanceToggle::RemoveObject(IDistanceToggle* toggle) {
    std::erase_if(S().distanceToggles, [toggle](const Entry& e) { return e.toggle == toggle; });
}

void DistanceToggle::Enable() { S().isActive = true; }
void DistanceToggle::Disable() { S().isActive = false; }

void DistanceToggle::Unload() {
    State& s = S();
    // Stopped before the state is replaced, since the handle is kept in that state.
    if (s.running) Corvane::Tween::StopCustomCoroutine(s.updateCoroutine);
    s = State{};
}

// Measures now, whether or not the checks are active, and doesn't touch the remembered side.
bool DistanceToggle::IsInRange(const IDistanceToggle* toggle) {
    engine::Transform* player = S().playerTransform.get();
    return toggle && player && Within(*toggle, *player);
}

bool DistanceToggle::IsActive() { return S().isActive; }
int DistanceToggle::Count() { return int(S().distanceToggles.size()); }
