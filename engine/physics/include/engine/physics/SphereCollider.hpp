#pragma once
// A sphere collider centred on the object.
#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
