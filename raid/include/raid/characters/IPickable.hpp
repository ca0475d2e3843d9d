#pragma once
// A drop the player character picks up by touching it (an object tagged "Item"). The drops sit above
// the character, so they answer through this.
class CharacterBehaviour;

class IPickable {
public:
    virtual ~IPickable() = default;
    // Whether `character` may take it now (it has landed, it is meant for the player).
    virtual bool IsPickable(const CharacterBehaviour* character) const = 0;
    virtual bool IsPicked() const = 0;
    virtual void Pick(bool moveToPlayer) = 0;
};
