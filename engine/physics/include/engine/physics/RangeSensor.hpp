#pragma once
// A sphere around its object, tested once per pulse: it keeps the objects whose colliders are inside
// (on its layers, with one of its tags), nearest first, and tells when one is detected or lost. Its own
// object is never detected. An object that is destroyed while detected is lost at once.
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

class RangeSensor final : public Component {
public:
    ~RangeSensor() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    float range() const { return range_; }
    void SetRange(float r);
    // Seconds of scaled time between pulses; 0 pulses every frame.
    float pulseInterval() const { return pulseInterval_; }
    void SetPulseInterval(float seconds);
    uint32_t detectsOnLayers() const { return layers_; }
    void SetDetectsOnLayers(uint32_t mask) { layers_ = mask; }
    // Empty: any tag.
    const std::vector<std::string>& tagFilter() const { return tags_; }
    void SetTagFilter(std::vector<std::string> tags) { tags_ = std::move(tags); }
    bool detectsTriggers() const { return detectsTriggers_; }
    void SetDetectsTriggers(bool value) { detectsTriggers_ = value; }

    // Tests the range now: raises onLostDetection, then onDetected (nearest first), then onPulse.
    void Pulse();

    // Nearest first, as of the last pulse.
    std::vector<GameObject*> GetDetected() const;
    GameObject* GetNearest() const;
    bool IsDetected(const GameObject* go) const;
    size_t detectedCount() const;

    Event<GameObject*> onDetected;
    Event<GameObject*> onLostDetection;
    Event<> onPulse;

private:
    friend class physics::PhysicsWorld;
    void ColliderRemoved(Collider* c);
    void LoseAll();

    float range_ = 10.0f;
    float pulseInterval_ = 1.0f;
    uint32_t layers_ = Physics::AllLayers;
    std::vector<std::string> tags_;
    bool detectsTriggers_ = true;
    std::vector<Ref<GameObject>> detected_;
    float sinceLastPulse_ = 0.0f;
    bool registered_ = false;
};

}  // namespace engine
