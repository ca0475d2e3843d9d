#pragma once
// Told when its object comes out of the fog of war (FogOfWar.hpp) and when it goes back into it.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace engine {

class FogHider : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Called when the hider goes into the fog / comes out of it. The base raises `hidden` / `revealed`.
    virtual void OnHide() { hidden.Invoke(); }
    virtual void OnReveal() { revealed.Invoke(); }

    Event<> hidden;
    Event<> revealed;
    // False until the first check, then whether a revealer reaches it.
    bool isKnown() const { return known_; }
    bool isRevealed() const { return known_ && revealed_; }

private:
    friend class FogOfWar;
    bool known_ = false;
    bool revealed_ = false;
};

}  // namespace engine
