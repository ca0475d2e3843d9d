#pragma once
// The menu's display figure: the player character standing on a pedestal, dressed as the selected
// template character at its current stage and upgrade, holding the current template weapon.
#include "engine/core/Component.hpp"
#include "raid/characters/CharacterBehaviour.hpp"

class PedestalBehavior : public engine::Component {
public:
    void Init();

    engine::Ref<CharacterBehaviour> characterBehaviour;  // editor: the display copy
};
