#pragma once
// The crafting box of the camp: its lid closes, the body shakes, the lid opens on a burst of particles
// in the result's quality colour. Only a show: the craft is done before the box plays.
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "framework/tween/TweenCase.hpp"

class WorkshopBox : public engine::Component {
public:
    static constexpr float LidOpenAngle = -120.0f;  // about X
    static constexpr float LidSeconds = 0.2f;
    static constexpr float ShakeDegrees = 10.0f;  // about Z
    static constexpr float ShakeSeconds = 0.5f;
    static constexpr int ShakeVibrato = 10;

    // --- hooks
    void Awake() override;  // Instance; the lid open
    void OnDestroy() override;

    // --- operations
    void Open(engine::Color color);

    // --- read-only
    static WorkshopBox* Instance();
    bool playing() const { return bool(sequence_); }

    // --- editor fields
    engine::Ref<engine::Transform> Box, BoxCap;
    engine::Ref<engine::ParticleSystem> _ParticleSystem;
    engine::AudioClipPtr 合成AudioClip, 合成_开AudioClip, 合成_关AudioClip, 合成_摇晃AudioClip;

private:
    engine::Routine Opening();
    void Lid(float angle);
    void Stop();

    engine::RoutineHandle sequence_;
    Corvane::TweenCasePtr lid_, shake_;
};
