#pragma once
// One entry of the template character page's opening animation: a panel, its delay and what to call
// when it starts.
#include "engine/core/Object.hpp"
#include "framework/core/Callbacks.hpp"

namespace engine {
class GameObject;
}

struct CharacterDynamicAnimation {
    engine::Ref<engine::GameObject> CharacterPanel;
    float Delay = 0.0f;
    Corvane::SimpleCallback OnAnimationStarted;
};
