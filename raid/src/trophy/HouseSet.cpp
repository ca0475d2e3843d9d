/*
 * Switches a house between its outside and inside views by counting the player and camera
 * colliders in its trigger, and answers whether a door stands open. FirstInHouse acts once: it
 * spawns enemies at the spawn points and puts the shadow object away.
 */
#include "raid/trophy/HouseSet.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "raid/trophy/House_Door.hpp"

namespace {

bool IsInsider(const engine::Collider* other) {
    return other && (other->CompareTag("Player") || other->CompareTag("MainCamera"));
}

}  // namespace

void HouseSet::Start() {
    TriggerIndex = 0;
    SetInsideView(false);
    Doors.clear();
    for (House_Door* door : GetComponentsInChildren<House_Door>(true)) {
        door->_HouseSet = this;
        Doors.emplace_back(door);
    }
}

void HouseSet::SetInsideView(bool inside) {
    // ShadowsOnly hides the shell from view but keeps its shadow, so the house still shades its
    // surroundings.
    if (engine::MeshRenderer* shell = OutMode.get())
        shell->shadowCastingMode = inside ? engine::ShadowCastingMode::ShadowsOnly : engine::ShadowCastingMode::On;
    if (engine::MeshRenderer* interior = InMode.get()) interior->SetEnabled(inside);
}

void HouseSet::OnTriggerEnter(engine::Collider* other) {
    if (!IsInsider(other)) return;
    // Only the step from 0 to 1 switches the view. If player and camera both enter, the count is
    // 2, and the outside returns when both have left.
    if (++TriggerIndex == 1) SetInsideView(true);
}

void HouseSet::OnTriggerExit(engine::Collider* other) {
    // Stopping at 0 keeps an unmatched exit from making the count negative, which would spoil the
    // next entry.
    if (!IsInsider(other) || TriggerIndex <= 0) return;
    if (--TriggerIndex == 0) SetInsideView(false);
}

bool HouseSet::IsOpen() const {
    for (const auto& ref : Doors)
        if (const House_Door* door = ref.get(); door && !door->IsClosed()) return true;
    return false;
}

void HouseSet::FirstInHouse() {
    if (NoFirstInHouse) return;
    NoFirstInHouse = true;
    const int points = int(EnemyRefreshDatas.size());
    int n = 0;
    if (RefreshType == RefreshSome)
        n = engine::Random::Range(0, points);
    else if (RefreshType == RefreshAll)
        n = points;
    // The random pick below needs at least one kind to index.
    if (n > 0 && EnemyTypes.empty()) {
        engine::Log::Warning("[House] " + gameObject()->name() + " has spawn points but no enemy kinds; nobody comes");
        n = 0;
    }
    // Points are used in list order from the first; only the kind is random, drawn anew for each
    // point.
    for (int i = 0; i < n; ++i)
        EnemyRefreshDatas[size_t(i)].Refresh(EnemyTypes[size_t(engine::Random::Range(0, int(EnemyTypes.size())))]);
    if (House_InShadow* shadow = InShadow.get())
        shadow->gameObject()->SetActive(false);
    else
        engine::Log::Warning("[House] " + gameObject()->name() + " has no shadow switch to put away");
}
