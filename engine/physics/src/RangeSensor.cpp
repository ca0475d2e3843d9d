/*
 * Keeps a list of the objects within a radius, renewed at intervals, and raises events as they
 * come and go. Update counts time and calls Pulse, which queries the sphere, compares the result
 * with the previous list, stores the new one and then reports losses before finds. The list holds
 * references that can go null between pulses, so the getters skip dead entries.
 */
#include "engine/physics/RangeSensor.hpp"

#include <algorithm>

#include "PhysicsWorld.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace engine {

RangeSensor::~RangeSensor() {
    if (registered_ && physics::PhysicsWorld::Existing()) physics::PhysicsWorld::Existing()->RemoveSensor(this);
}

void RangeSensor::OnEnable() {
    physics::PhysicsWorld::Get().AddSensor(this);
    sinceLastPulse_ = pulseInterval_;  // the first frame pulses
}

void RangeSensor::OnDisable() {
    if (registered_ && physics::PhysicsWorld::Existing()) physics::PhysicsWorld::Existing()->RemoveSensor(this);
    // An object being destroyed drops its list silently; a sensor that is merely disabled reports
    // each loss.
    if (gameObject()->isBeingDestroyed())
        detected_.clear();
    else
        LoseAll();
}

void RangeSensor::Update() {
    sinceLastPulse_ += Time::deltaTime();
    // The small tolerance keeps rounding in the summed frame times from delaying a pulse by a
    // frame.
    if (sinceLastPulse_ + 1e-6f < pulseInterval_) return;
    // The overshoot is dropped, not carried over: an interval of 0.1 with frames of 0.03 pulses
    // every 0.12.
    sinceLastPulse_ = 0.0f;
    Pulse();
}

void RangeSensor::SetRange(float r) { range_ = std::max(0.0f, r); }
void RangeSensor::SetPulseInterval(float seconds) { pulseInterval_ = std::max(0.0f, seconds); }

void RangeSensor::Pulse() {
    if (!isActiveAndEnabled()) return;
    const Vector3 here = transform()->position();
    const auto triggers = detectsTriggers_ ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    std::vector<std::pair<float, GameObject*>> now;
    for (Collider* c : Physics::OverlapSphere(here, range_, layers_, triggers)) {
        GameObject* go = c->gameObject();
        if (go == gameObject()) continue;
        // An empty tag list accepts any tag.
        if (!tags_.empty() && std::find(tags_.begin(), tags_.end(), go->tag()) == tags_.end()) continue;
        // An object with several colliders in range counts once.
        if (std::any_of(now.begin(), now.end(), [&](auto& e) { return e.second == go; })) continue;
        // Measured to the object's position, not its collider's surface, so the distance can
        // exceed range_.
        now.emplace_back(glm::length(go->transform()->position() - here), go);
    }
    // Nearest first, which GetNearest relies on; ties keep the query's order.
    std::stable_sort(now.begin(), now.end(), [](auto& a, auto& b) { return a.first < b.first; });

    std::vector<Ref<GameObject>> lost, found;
    for (auto& r : detected_)
        if (r && std::none_of(now.begin(), now.end(), [&](auto& e) { return e.second == r.get(); })) lost.push_back(r);
    for (auto& [d, go] : now)
        if (!IsDetected(go)) found.emplace_back(go);
    // Replaced before any event fires, so handlers that ask the sensor see the new state.
    detected_.clear();
    for (auto& [d, go] : now) detected_.emplace_back(go);

    for (auto& r : lost)
        if (r) onLostDetection.Invoke(r.get());
    // An earlier handler may have destroyed the object or disabled the sensor, which empties the
    // list, so both are checked again.
    for (auto& r : found)
        if (r && IsDetected(r.get())) onDetected.Invoke(r.get());
    onPulse.Invoke();
}

std::vector<GameObject*> RangeSensor::GetDetected() const {
    std::vector<GameObject*> out;
    out.reserve(detected_.size());
    for (auto& r : detected_)
        if (r) out.push_back(r.get());
    return out;
}

GameObject* RangeSensor::GetNearest() const {
    for (auto& r : detected_)
        if (r) return r.get();
    return nullptr;
}

bool RangeSensor::IsDetected(const GameObject* go) const {
    return go && std::any_of(detected_.begin(), detected_.end(), [&](auto& r) { return r.get() == go; });
}

size_t RangeSensor::detectedCount() const {
    return size_t(std::count_if(detected_.begin(), detected_.end(), [](auto& r) { return bool(r); }));
}

void RangeSensor::ColliderRemoved(Collider* c) {
    // Only an object about to go needs telling now; anything else is lost at the next pulse if it must be.
    GameObject* go = c->gameObject();
    if (!go->isBeingDestroyed() || gameObject()->isBeingDestroyed()) return;
    auto it = std::find_if(detected_.begin(), detected_.end(), [&](auto& r) { return r.get() == go; });
    if (it == detected_.end()) return;
    // Erased first, so the handler no longer finds the object detected.
    detected_.erase(it);
    onLostDetection.Invoke(go);
}

void RangeSensor::LoseAll() {
    std::vector<Ref<GameObject>> lost = std::move(detected_);
    detected_.clear();
    for (auto& r : lost)
        if (r && !r->isBeingDestroyed()) onLostDetection.Invoke(r.get());
}

}  // namespace engine
