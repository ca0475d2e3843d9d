/*
 * Turns the readings of a range sensor into one selected trophy or door and into HUD markers.
 * Start subscribes to the sensor, and its pulse, detection and loss signals all run Check, which
 * selects the nearest object if it is within Reach and remembers it in Target. Detection and loss
 * then add or remove that object's marker. Markers thus follow the sensor's range, while the
 * button and the outline also need Reach.
 */
#include "raid/trophy/SearchInteraction.hpp"

#include "engine/core/Math.hpp"
#include "raid/trophy/House_Door.hpp"
#include "raid/trophy/SearchHud.hpp"
#include "raid/trophy/Trophy.hpp"

namespace {

constexpr const char* kTrophyTag = "Trophy";
constexpr const char* kDoorTag = "Door";

// Tries the object itself before its parents, so the sensor may report a child that carries only
// the tag.
template <class T>
T* On(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* found = go->GetComponent<T>()) return found;
    return go->GetComponentInParent<T>();
}

}  // namespace

void SearchInteraction::Start() {
    engine::RangeSensor* sensor = rangeSensor.get();
    if (!sensor) return;
    sensor->onPulse.Add(this, [this] { Check(); });
    sensor->onDetected.Add(this, [this](engine::GameObject* go) { OnDetected(go); });
    sensor->onLostDetection.Add(this, [this](engine::GameObject* go) { OnLost(go); });
}

void SearchInteraction::CancelTarget() {
    // Target is emptied even if its object no longer exists; then there is no outline left to
    // switch off.
    engine::GameObject* target = Target.get();
    Target = {};
    if (!target) return;
    if (target->CompareTag(kTrophyTag)) {
        if (Trophy* trophy = On<Trophy>(target)) trophy->OnCancelSelect();
    } else if (target->CompareTag(kDoorTag)) {
        if (House_Door* door = On<House_Door>(target)) door->OnCancelSelect();
    }
}

void SearchInteraction::Check() {
    engine::RangeSensor* sensor = rangeSensor.get();
    SearchHud* hud = SearchHud::Instance();
    engine::GameObject* nearest = sensor ? sensor->GetNearest() : nullptr;
    if (!nearest) {
        if (hud) hud->HideInteraction();
        CancelTarget();
        return;
    }
    // The old outline goes off before another object is selected. If the nearest object is
    // unchanged, it stays selected and only the button and outline are set again.
    if (Target && Target.get() != nearest) CancelTarget();
    // The limit itself is out of reach: with a Reach of 2, a distance of 2 deselects and 1.9
    // selects.
    if (engine::math::Distance(transform()->position(), nearest->transform()->position()) >= Reach) {
        if (hud) hud->HideInteraction();
        CancelTarget();
        return;
    }
    Target = nearest;
    if (nearest->CompareTag(kTrophyTag)) {
        if (Trophy* trophy = On<Trophy>(nearest)) {
            // The click may come after the trophy is destroyed, so the callback holds a reference
            // it can test, not a bare pointer. The door branch does the same.
            const engine::Ref<Trophy> ref(trophy);
            if (hud)
                hud->ShowInteraction(SearchHud::ContainerSprite, trophy, [ref] {
                    if (Trophy* t = ref.get()) t->OnOpen();
                });
            trophy->OnSelect();
            return;
        }
    } else if (nearest->CompareTag(kDoorTag)) {
        if (House_Door* door = On<House_Door>(nearest)) {
            const engine::Ref<House_Door> ref(door);
            if (hud)
                hud->ShowInteraction(SearchHud::DoorSprite, door, [ref] {
                    if (House_Door* d = ref.get()) d->OnOpen();
                });
            door->OnSelect();
            return;
        }
    }
    // The nearest object has no fitting tag or component, so there is nothing to outline and
    // Target is simply emptied.
    if (hud) hud->HideInteraction();
    Target = {};
}

void SearchInteraction::OnDetected(engine::GameObject* go) {
    // Selection is brought up to date first, as it works without a HUD while the markers need one.
    Check();
    SearchHud* hud = SearchHud::Instance();
    if (!hud || !go) return;
    if (go->CompareTag(kTrophyTag)) {
        if (Trophy* trophy = On<Trophy>(go)) hud->AddSearchPoint(go->transform(), trophy->Tier);
    } else if (go->CompareTag(kDoorTag)) {
        // Doors have no tier; Regular gives them the white marker.
        hud->AddSearchPoint(go->transform(), EnemyTier::Regular);
    }
}

void SearchInteraction::OnLost(engine::GameObject* go) {
    Check();
    SearchHud* hud = SearchHud::Instance();
    if (hud && go && (go->CompareTag(kTrophyTag) || go->CompareTag(kDoorTag))) hud->RemoveSearchPoint(go->transform());
}
