#pragma once
// Fog of war by distance: revealers uncover a circle around themselves on the ground plane (x and z;
// height plays no part), hiders are told when they come out of the fog and when they go back into it.
// Checked once a frame after Update; a hider learns its first state on the first check after it is
// enabled.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class FogRevealer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float radius = 10.0f;
};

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

class FogOfWar {
public:
    // Whether any enabled revealer reaches `point` now.
    static bool IsRevealed(const Vector3& point);
    // The enabled revealers, for drawing the uncovered circles.
    static std::vector<FogRevealer*> Revealers();
    // Checks every hider now and sends the changes; the frame loop calls it each frame.
    static void Refresh();
};

}  // namespace engine
