#pragma once
// An agent of the crowd on the active navigation mesh. It steers to its destination avoiding the others
// and writes its position and heading to the transform each frame. A transform moved by code while the
// agent is on the mesh is pulled back onto the mesh along its surface, so walls still hold; Warp jumps.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

namespace nav {
class NavWorld;
}

class NavMeshAgent final : public Component {
public:
    ~NavMeshAgent() override;
    void OnEnable() override;
    void OnDisable() override;

    float speed() const { return speed_; }
    void SetSpeed(float v);
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float v);
    float acceleration() const { return acceleration_; }
    void SetAcceleration(float v);
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float v);
    float radius() const { return radius_; }
    void SetRadius(float v);
    float height() const { return height_; }
    void SetHeight(float v);
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool v);

    // False, with one logged error until it next succeeds, when the agent is not on a mesh.
    bool SetDestination(const Vector3& target);
    // Drops the destination.
    void ResetPath();
    bool hasPath() const { return hasDestination_; }
    Vector3 destination() const { return destination_; }
    // Along the path to the destination; 0 without one.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isOnNavMesh() const;
    // Puts the agent at the mesh point nearest `position`, dropping its path.
    bool Warp(const Vector3& position);
    // Moves by `offset` along the mesh surface, stopped by its edges.
    void Move(const Vector3& offset);

private:
    friend class nav::NavWorld;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool updateRotation_ = true;
    bool isStopped_ = false;

    int index_ = -1;                  // in the crowd, -1 when off the mesh
    bool hasDestination_ = false;
    Vector3 destination_{0.0f};
    bool arrived_ = false;            // within the stopping distance: holds still
    bool paramsDirty_ = true;
    bool warnedOffMesh_ = false;
    uint64_t writtenVersion_ = ~uint64_t(0);  // transform version after the agent last wrote it
    float remainingLow_ = 0.0f;       // lower bound from the steering corners
    bool remainingExact_ = true;
};

}  // namespace engine
