#pragma once
// The game's one kind of character model (every costume's body).
#include "raid/characters/BaseCharacterGraphics.hpp"

class CharacterGraphics : public BaseCharacterGraphics {};
