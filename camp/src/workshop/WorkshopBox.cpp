/*
 * Runs the lid, shake, sound and particle show of a crafting box. Open cancels a show still in
 * progress, tints the particles and starts the Opening coroutine, which shuts the lid, shakes the
 * body and swings the lid open again. The coroutine handle and both tween handles are shared with
 * Stop, so a restart or the object's destruction ends all three together.
 */
#include "camp/workshop/WorkshopBox.hpp"

#include <cmath>

#include "ScreenSupport.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/tween/SystemTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace {

engine::Ref<WorkshopBox>& Live() { return camp_screen::Live<WorkshopBox>(); }

}  // namespace

WorkshopBox* WorkshopBox::Instance() { return Live().get(); }

void WorkshopBox::Awake() {
    Live() = this;
    if (engine::Transform* cap = BoxCap.get()) cap->SetLocalEulerAngles({LidOpenAngle, 0.0f, 0.0f});
}

void WorkshopBox::OnDestroy() {
    Stop();
    // Cleared only while it still points here, so another box that has registered since keeps its
    // place.
    if (Live().get() == this) Live() = {};
}

// Empty handles are skipped, so a call with nothing running does nothing. The lid and body stay at
// the angle they had reached.
void WorkshopBox::Stop() {
    if (sequence_) StopCoroutine(sequence_);
    sequence_ = {};
    for (Corvane::TweenCasePtr* tween : {&lid_, &shake_}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void WorkshopBox::Open(engine::Color color) {
    Stop();
    if (engine::ParticleSystem* particles = _ParticleSystem.get()) particles->startColor = color;
    sequence_ = StartCoroutine(Opening());
}

void WorkshopBox::Lid(float angle) {
    if (engine::Transform* cap = BoxCap.get())
        lid_ = Corvane::TransformTweenCases::DOLocalRotate(cap, engine::Vector3(angle, 0.0f, 0.0f), LidSeconds);
}

engine::Routine WorkshopBox::Opening() {
    Lid(0.0f);
    Corvane::AudioController::PlaySound(合成_关AudioClip);
    co_await engine::WaitForSeconds{0.25f};
    // A punch about Z: ShakeVibrato swings that die away linearly and end where they started.
    if (engine::Transform* body = Box.get()) {
        const engine::Vector3 rest = body->localEulerAngles();
        // The callback looks the body up through a Ref at each step, so a body destroyed during
        // the shake ends the step early.
        engine::Ref<engine::Transform> ref(body);
        shake_ = Corvane::SystemTweenCases::DOAction<float>(
            body,
            [ref, rest](float, float, float t) {
                engine::Transform* b = ref.get();
                if (!b) return;
                // The sine passes through ShakeVibrato half-waves as t goes from 0 to 1. At t =
                // 0.5 the swing's limit is half of ShakeDegrees, at t = 1 it is zero.
                const float swing = ShakeDegrees * (1.0f - t) * std::sin(t * float(ShakeVibrato) * 3.14159265f);
                b->SetLocalEulerAngles({rest.x, rest.y, rest.z + swing});
            },
            0.0f, 1.0f, ShakeSeconds);
    }
    Corvane::AudioController::PlaySound(合成_摇晃AudioClip);
    co_await engine::WaitForSeconds{0.4f};
    Corvane::AudioController::PlaySound(合成_开AudioClip);
    Lid(LidOpenAngle);
    if (engine::ParticleSystem* particles = _ParticleSystem.get()) particles->Play();
    co_await engine::WaitForSeconds{0.5f};
    Corvane::AudioController::PlaySound(合成AudioClip);
    // Drops the handle of the finished run, so a later Stop has no coroutine to end.
    sequence_ = {};
}
