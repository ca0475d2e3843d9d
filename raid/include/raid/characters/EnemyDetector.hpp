#pragma once
// The player's automatic targeting: a child of the character with a trigger sphere and a range sensor of
// the same radius (the mounted gun's range). It keeps the enemies whose colliders are inside the trigger,
// in the order they came, and tells its listener (the character) whenever the closest living one changes,
// null when none is left. The trigger contacts are the one record of what is in range; the sensor's pulse
// only ranks them again as they move. Dead enemies and objects without an enemy component are never
// chosen, and a destroyed target is no target.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/SphereCollider.hpp"

class BaseEnemyBehavior;
class IEnemyDetector;

class EnemyDetector final : public engine::Component {
public:
    // Switched off (the character's death), it hears no exits: it forgets quietly, and whoever is inside
    // when it comes back comes in anew and is reported.
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // From the character's Init: the listener, and the sensor and trigger on this object.
    void Init(IEnemyDetector* listener);
    // The gun's range: sensor range and trigger radius together (0 while the character resets it).
    void SetRadius(float radius);
    float DetectorRadius() const;
    // An enemy announcing itself (the bomber boss on landing): taken when within the radius.
    void TryAddClosestEnemy(BaseEnemyBehavior* enemy);
    // Forgets every enemy and the target without telling the listener (the character's revive); the
    // enemies still inside are taken again from the next physics step.
    void Reload();
    // Tells the listener the current target again, null included: the character calls it when it is
    // activated after being disabled, since it ignored what it was told meanwhile.
    void ReportClosestEnemy();

    // The living enemies in range in the order they came (dead ones that came in dead included).
    std::vector<BaseEnemyBehavior*> DetectedEnemies() const;
    int DetectedEnemiesCount() const;
    // The enemy last reported, or null (never a destroyed one).
    BaseEnemyBehavior* ClosestEnemy() const { return closestEnemy.get(); }

    // Editor fields: the trigger and the sensor on this object (found by Init when not set).
    engine::Ref<engine::SphereCollider> triggerCollider;
    engine::Ref<engine::RangeSensor> _RangeSensor;

private:
    struct Entry {
        engine::Ref<BaseEnemyBehavior> enemy;
        int contacts = 0;  // its colliders inside the trigger; 0 for one that announced itself
    };

    void OnCheckEvent();
    void OnEnemyDied(BaseEnemyBehavior* enemy);
    void RemoveEnemy(BaseEnemyBehavior* enemy);
    void UpdateClosestEnemy();
    // The nearest living enemy of the list (the earlier entry on a tie), after dropping the gone ones.
    BaseEnemyBehavior* Candidate();
    void Report(BaseEnemyBehavior* enemy);
    Entry* Find(const BaseEnemyBehavior* enemy);
    static BaseEnemyBehavior* EnemyOf(engine::Collider* collider);

    IEnemyDetector* enemyDetector = nullptr;      // read only while `listenerObject` lives
    engine::Ref<engine::Object> listenerObject;  // the character, as the object it is
    std::vector<Entry> detectedEnemies;
    engine::Ref<BaseEnemyBehavior> closestEnemy;
    engine::ListenerId pulseListener = 0, diedListener = 0;
};
