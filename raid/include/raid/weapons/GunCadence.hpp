#pragma once
// A gun's shot timing in scaled seconds since the level was loaded: ready once the time passes the next
// shot, and the cooldown the attack button draws in between.
class GunCadence {
public:
    static float Now();

    bool Ready() const { return nextShootTime < Now(); }
    // After a shot: the next one in `attackDelay`.
    void MarkShot();
    // 1 right after a shot down to 0 when ready; 0 before the first shot.
    float CooldownFill() const { return Fill(Now(), lastShootTime, nextShootTime); }
    // What is left of the span from `from` to `to` at `now`, 1 down to 0; 0 for an empty span.
    static float Fill(float now, float from, float to);
    void Reset() { nextShootTime = lastShootTime = 0.0f; }

    float attackDelay = 1.0f;
    float nextShootTime = 0.0f;
    float lastShootTime = 0.0f;
};
