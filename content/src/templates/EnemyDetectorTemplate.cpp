// The player's enemy detector: a trigger sphere and a range sensor on the Enemy layer. The sphere sits on
// the layer rays pass through, so no bullet or sight line ever stops on it.
#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "templates/Templates.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kSensorPulseSeconds = 0.1f;
constexpr float kStartRange = 8.0f;  // until the first gun says its own

GameObject* BuildEnemyDetector(Transform* parent) {
    GameObject* go = GameObject::Create(kEnemyDetectorTemplate, parent);
    go->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    auto* sensor = go->AddComponent<engine::RangeSensor>();
    sensor->SetPulseInterval(kSensorPulseSeconds);
    sensor->SetDetectsOnLayers(engine::LayerMask::GetMask({"Enemy"}));
    sensor->SetTagFilter({"Enemy"});
    auto* detector = go->AddComponent<EnemyDetector>();
    detector->triggerCollider = trigger;
    detector->_RangeSensor = sensor;
    detector->SetRadius(kStartRange);
    return go;
}

}  // namespace

void RegisterEnemyDetectorTemplate() { engine::Templates::Register(kEnemyDetectorTemplate, BuildEnemyDetector); }

}  // namespace content
