/*
 * Keeps a list of enemies in range and tells one listener when the nearest living enemy changes.
 * Enemies come in through trigger contacts or by announcing themselves through TryAddClosestEnemy.
 * They leave when their last contact ends, when they die, or, if they have no contact, when a
 * sensor pulse finds them too far away. These paths lead to UpdateClosestEnemy, which compares the
 * new nearest with the last one reported. Init must run first to connect the listener and the
 * events.
 */
#include "raid/characters/EnemyDetector.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "raid/characters/IEnemyDetector.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

namespace {

constexpr const char* kEnemyTag = "Enemy";

bool Living(const BaseEnemyBehavior* enemy) { return enemy && !enemy->isBeingDestroyed() && !enemy->IsDead(); }

}  // namespace

void EnemyDetector::Init(IEnemyDetector* listener) {
    enemyDetector = listener;
    // The interface pointer alone cannot show that its object is gone, so the object is tracked
    // beside it. Report needs both, so a listener that is not an engine object hears nothing.
    listenerObject = dynamic_cast<engine::Object*>(listener);
    detectedEnemies.clear();
    closestEnemy.reset();
    if (!triggerCollider) triggerCollider = GetComponent<engine::SphereCollider>();
    if (!_RangeSensor) _RangeSensor = GetComponent<engine::RangeSensor>();
    if (triggerCollider) triggerCollider->SetIsTrigger(true);

    if (_RangeSensor) {
        // Removing the earlier subscription first lets Init run again without handling each pulse
        // twice.
        _RangeSensor->onPulse.Remove(pulseListener);
        pulseListener = _RangeSensor->onPulse.Add(this, [this] { OnCheckEvent(); });
    }
    BaseEnemyBehavior::OnDiedEvent().Remove(diedListener);
    diedListener = BaseEnemyBehavior::OnDiedEvent().Add(this, [this](BaseEnemyBehavior* enemy) { OnEnemyDied(enemy); });
}

// Nothing is reported here, so the listener keeps its last target until it clears it or is told
// otherwise.
void EnemyDetector::OnDisable() {
    detectedEnemies.clear();
    closestEnemy.reset();
}

void EnemyDetector::OnDestroy() {
    BaseEnemyBehavior::OnDiedEvent().Remove(diedListener);
    if (_RangeSensor) _RangeSensor->onPulse.Remove(pulseListener);
}

void EnemyDetector::SetRadius(float radius) {
    radius = std::max(radius, 0.0f);
    if (_RangeSensor) _RangeSensor->SetRange(radius);
    if (engine::SphereCollider* trigger = triggerCollider.get()) {
        // The sensor measures in world units; the sphere's radius is scaled by its object.
        const engine::Vector3 scale = glm::abs(trigger->transform()->lossyScale());
        // A sphere grows with its largest axis: a radius of 10 under scale (2, 1, 1) is set as 5,
        // which is 10 again in the world. A scale of zero would divide by zero, so the radius is
        // then used as given.
        const float largest = std::max({scale.x, scale.y, scale.z});
        trigger->SetRadius(largest > 0.0f ? radius / largest : radius);
    }
}

float EnemyDetector::DetectorRadius() const { return _RangeSensor ? _RangeSensor->range() : 0.0f; }

// The tag is checked on the collider's own object, while the behaviour may sit on a parent, so
// several colliders can lead to one enemy.
BaseEnemyBehavior* EnemyDetector::EnemyOf(engine::Collider* collider) {
    if (!collider || !collider->gameObject()->CompareTag(kEnemyTag)) return nullptr;
    return collider->gameObject()->GetComponentInParent<BaseEnemyBehavior>();
}

// The result points into the list, so it must not be used after an entry is added or removed.
EnemyDetector::Entry* EnemyDetector::Find(const BaseEnemyBehavior* enemy) {
    for (Entry& e : detectedEnemies)
        if (e.enemy.get() == enemy) return &e;
    return nullptr;
}

void EnemyDetector::OnTriggerEnter(engine::Collider* other) {
    BaseEnemyBehavior* enemy = EnemyOf(other);
    if (!enemy) return;
    if (Entry* entry = Find(enemy)) {
        ++entry->contacts;  // another of its colliders, or one that announced itself arriving
        return;
    }
    detectedEnemies.push_back(Entry{enemy, 1});
    UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerExit(engine::Collider* other) {
    // An enemy being destroyed no longer answers for its colliders: the list drops it as gone.
    if (BaseEnemyBehavior* enemy = EnemyOf(other)) {
        Entry* entry = Find(enemy);
        // Two touching colliders count 2; the first exit leaves 1 and the enemy stays, the second
        // removes it.
        if (entry && --entry->contacts > 0) return;
        if (entry) {
            RemoveEnemy(enemy);
            return;
        }
    }
    // Reached when the collider leads to no listed enemy. The refresh lets Candidate purge
    // destroyed entries.
    UpdateClosestEnemy();
}

void EnemyDetector::OnEnemyDied(BaseEnemyBehavior* enemy) { RemoveEnemy(enemy); }

// The death event covers all enemies, so one that is not in the list is normal and needs no
// refresh.
void EnemyDetector::RemoveEnemy(BaseEnemyBehavior* enemy) {
    auto it = std::find_if(detectedEnemies.begin(), detectedEnemies.end(),
                           [enemy](const Entry& e) { return e.enemy.get() == enemy; });
    if (it == detectedEnemies.end()) return;
    detectedEnemies.erase(it);
    UpdateClosestEnemy();
}

void EnemyDetector::OnCheckEvent() {
    // Enemies that announced themselves have no trigger contact to end: they leave by distance.
    const engine::Vector3 here = transform()->position();
    const float radius = DetectorRadius();
    std::erase_if(detectedEnemies, [&](const Entry& e) {
        return e.contacts <= 0 && e.enemy && glm::distance(e.enemy->Position(), here) > radius;
    });
    // Distances change as everyone moves, with no trigger event to mark it, so each pulse chooses
    // the nearest again.
    UpdateClosestEnemy();
}

BaseEnemyBehavior* EnemyDetector::Candidate() {
    std::erase_if(detectedEnemies, [](const Entry& e) { return !e.enemy || e.enemy->isBeingDestroyed(); });
    const engine::Vector3 here = transform()->position();
    BaseEnemyBehavior* best = nullptr;
    float bestDistance = 0.0f;
    for (const Entry& e : detectedEnemies) {
        BaseEnemyBehavior* enemy = e.enemy.get();
        if (!Living(enemy)) continue;
        const engine::Vector3 d = enemy->Position() - here;
        // The squared distance orders enemies just as well and saves the root. On a tie the one
        // listed earlier wins.
        const float distance = glm::dot(d, d);
        if (!best || distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

void EnemyDetector::UpdateClosestEnemy() {
    BaseEnemyBehavior* candidate = Candidate();
    // A target destroyed since it was reported counts as a change to none.
    const bool lost = closestEnemy.expired() || (closestEnemy && closestEnemy->isBeingDestroyed());
    // Once a target is destroyed its reference reads null, the same as having no candidate.
    // Without `lost` the two would look equal and the listener would keep a dead target.
    if (candidate == closestEnemy.get() && !lost) return;
    // Stored before reporting, so a listener that calls back into the detector finds the new
    // target.
    closestEnemy = candidate;
    Report(candidate);
}

void EnemyDetector::TryAddClosestEnemy(BaseEnemyBehavior* enemy) {
    if (!enemy) return;
    if (!Find(enemy)) {
        if (glm::distance(enemy->Position(), transform()->position()) > DetectorRadius()) return;
        // Zero contacts marks an entry that leaves by distance. If one of its colliders enters
        // later, the count rises and the trigger exit takes over.
        detectedEnemies.push_back(Entry{enemy, 0});
    }
    UpdateClosestEnemy();
}

void EnemyDetector::Reload() {
    // The counts must go along with the re-arming below, or enemies that enter again would be
    // counted twice and never drop to zero.
    detectedEnemies.clear();
    closestEnemy.reset();
    // Re-arm the trigger so the enemies still inside come in again at the next physics step.
    if (engine::SphereCollider* trigger = triggerCollider.get(); trigger && trigger->enabled()) {
        trigger->SetEnabled(false);
        trigger->SetEnabled(true);
    }
}

// Reports even when nothing has changed, for a listener that needs the current target again.
void EnemyDetector::ReportClosestEnemy() {
    closestEnemy = Candidate();
    Report(closestEnemy.get());
}

void EnemyDetector::Report(BaseEnemyBehavior* enemy) {
    if (enemyDetector && listenerObject) enemyDetector->OnCloseEnemyChanged(enemy);
}

// Enemies that are dead but still listed are included; only those destroyed or being destroyed are
// left out.
std::vector<BaseEnemyBehavior*> EnemyDetector::DetectedEnemies() const {
    std::vector<BaseEnemyBehavior*> out;
    for (const Entry& e : detectedEnemies)
        if (BaseEnemyBehavior* enemy = e.enemy.get(); enemy && !enemy->isBeingDestroyed()) out.push_back(enemy);
    return out;
}

int EnemyDetector::DetectedEnemiesCount() const { return int(DetectedEnemies().size()); }
