#pragma once
// Alternative models of one object: the first time it becomes active one of them, chosen at random, is
// shown and the others are hidden.
#include <vector>

#include "engine/core/Component.hpp"

class WeaponRigRandom : public engine::Component {
public:
    void OnEnable() override;

    std::vector<engine::Ref<engine::GameObject>> Rigs;  // editor; never empty

private:
    bool chosen = false;
};
