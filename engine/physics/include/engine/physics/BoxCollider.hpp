#pragma once
// A box collider of the given size along the local axes, centred on the object.
#include "engine/core/Math.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s);

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
