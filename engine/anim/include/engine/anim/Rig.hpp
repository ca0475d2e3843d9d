#pragma once
// Groups the procedural constraints below its object (TwoBoneIKConstraint) under one weight.
#include "engine/core/Component.hpp"

namespace engine {

class Rig : public Component {
public:
    float weight = 1.0f;  // 0..1, multiplies the weight of every constraint below this object
};

}  // namespace engine
