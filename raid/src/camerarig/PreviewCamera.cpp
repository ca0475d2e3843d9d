/*
 * Flies the preview camera to requested points, holds it there and blends back to the gameplay
 * camera. Focus makes a case and runs it, or queues it while another is in progress. Run starts
 * the flight, UnfreezeCase ends the hold by moving on to the next case or heading back, and Finish
 * closes the sequence and returns movement control. The stages share one state, where
 * mainTweenCase is the step that pausing and unloading act on. Initialise needs the camera
 * controller to be initialised first, because it looks up the preview camera there.
 */
#include "raid/camerarig/PreviewCamera.hpp"

#include <algorithm>
#include <deque>

#include "ServiceState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/control/Control.hpp"

namespace CameraRig {
namespace {

using CasePtr = std::shared_ptr<CameraCase>;

struct State {
    engine::Ref<VirtualCamera> previewCamera;
    engine::Ref<engine::Transform> previewCameraTarget;
    engine::Ref<engine::Transform> curvatureTarget;
    bool isActive = false;
    bool isPaused = false;
    // The current wait or hold; each stage replaces it with its own.
    Corvane::TweenCasePtr mainTweenCase;
    std::deque<CasePtr> waitingCases;
    // Cases left for a waiting one without a return to gameplay; their onFinished calls are owed
    // until the next Finish.
    std::deque<CasePtr> finishedCases;
    // The case held without a time limit, until Unfreeze releases it.
    CasePtr frozenCase;
};

State& S() { return ServiceState<State>(); }

void Run(const CasePtr& cameraCase);

void Call(const Corvane::SimpleCallback& callback) {
    if (callback) callback();
}

// The delayed and waiting calls die with the target object, so a preview never outlives its scene.
const engine::Object* Owner() {
    engine::Transform* target = S().previewCameraTarget.get();
    return target ? target->gameObject() : nullptr;
}

// Falls back to the world origin when there is no gameplay camera or it has no target.
engine::Vector3 GameplayTargetPosition() {
    VirtualCamera* gameplay = CameraController::GetCamera(CameraType::Gameplay);
    engine::Transform* target = gameplay ? gameplay->Target() : nullptr;
    return target ? target->position() : engine::Vector3(0.0f);
}

// Pause reaches only the tween that exists at that moment, so a stage that starts a new one calls
// this, or it would run on during a pause.
void KeepPaused() {
    State& s = S();
    if (s.isPaused && s.mainTweenCase) s.mainTweenCase->Pause();
}

void Finish(const CasePtr& cameraCase) {
    State& s = S();
    Call(cameraCase->onFinished);
    std::deque<CasePtr> finished;
    // Taken out of the state before the loop, so a callback that changes finishedCases cannot
    // disturb the iteration.
    finished.swap(s.finishedCases);
    for (const CasePtr& done : finished) Call(done->onFinished);
    // isActive is still true here, so a Focus made by one of the callbacks lands in this queue. It
    // runs now, and control stays off until the queue is empty.
    if (!s.waitingCases.empty()) {
        CasePtr next = s.waitingCases.front();
        s.waitingCases.pop_front();
        Run(next);
        return;
    }
    s.isActive = false;
    Control::EnableMovementControl();
}

void UnfreezeCase(const CasePtr& cameraCase) {
    State& s = S();
    // A case with a timed hold was not stored as frozen, so only a matching entry is cleared.
    if (s.frozenCase == cameraCase) s.frozenCase.reset();
    // With another case waiting, the camera goes straight there instead of returning to gameplay
    // in between.
    if (!s.waitingCases.empty()) {
        CasePtr next = s.waitingCases.front();
        s.waitingCases.pop_front();
        s.finishedCases.push_back(cameraCase);
        Run(next);
        return;
    }
    Call(cameraCase->onFreezeTimeEnded);
    // The way back is given the same time as the way there. It must be set before EnableCamera,
    // which reads the blend time as it switches.
    CameraController::OverrideBlend(CameraType::Preview, CameraType::Gameplay, cameraCase->moveTime,
                                    Corvane::Ease::Type::CubicInOut);
    CameraController::EnableCamera(CameraType::Gameplay);
    s.mainTweenCase = Corvane::Tween::DoWaitForCondition(Owner(), [cameraCase](Corvane::TweenCase& wait) {
        if (CameraController::IsBlending()) return;
        // Completed before Finish, because Finish may run the next case and put a new tween in
        // mainTweenCase.
        wait.Complete();
        Finish(cameraCase);
    });
    KeepPaused();
}

void Run(const CasePtr& cameraCase) {
    State& s = S();
    VirtualCamera* preview = s.previewCamera.get();
    engine::Transform* target = s.previewCameraTarget.get();
    if (!preview || !target) return;
    preview->SetTarget(target);
    // Set before the switch below, which looks up the time for this pair.
    CameraController::OverrideBlend(CameraType::Gameplay, CameraType::Preview, cameraCase->moveTime,
                                    Corvane::Ease::Type::CubicInOut);
    CameraController::EnableCamera(CameraType::Preview);
    Call(cameraCase->onStart);
    // A negative freeze time means an open-ended hold. The case is stored before the flight, so
    // Unfreeze can find it already on the way.
    if (cameraCase->freezeTime < 0.0f) s.frozenCase = cameraCase;
    // The target travels for the same moveTime that was just given to the blend.
    Corvane::TransformTweenCases::DOMove(target, cameraCase->targetPosition, cameraCase->moveTime)
        ->SetEasing(Corvane::Ease::Type::CubicInOut);
    engine::Ref<VirtualCamera> watched(preview);
    s.mainTweenCase = Corvane::Tween::DoWaitForCondition(Owner(), [cameraCase, watched](Corvane::TweenCase& wait) {
        VirtualCamera* camera = watched.get();
        if (camera && camera->IsBlending()) return;
        wait.Complete();
        Call(cameraCase->onFocused);
        // From zero up, the hold ends by itself after that time. Below zero nothing is scheduled,
        // and the camera stays until Unfreeze.
        if (cameraCase->freezeTime >= 0.0f) {
            S().mainTweenCase = Corvane::Tween::DelayedCall(Owner(), cameraCase->freezeTime,
                                                            [cameraCase] { UnfreezeCase(cameraCase); });
            KeepPaused();
        }
    });
    KeepPaused();
}

engine::Transform* MakeTarget(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(engine::Vector3(0.0f));
    return go->transform();
}

}  // namespace

void PreviewCamera::Initialise() {
    State& s = S();
    s.previewCamera = CameraController::GetCamera(CameraType::Preview);
    if (!s.previewCamera) {
        engine::Log::Error("Camera of type Preview not found.");
        return;
    }
    s.previewCameraTarget = MakeTarget("[PREVIEW CAMERA TARGET]");
    s.curvatureTarget = MakeTarget("[CURVATURE CUSTOM TARGET]");
}

void PreviewCamera::Focus(engine::Vector3 targetPosition, float freezeTime, Corvane::SimpleCallback onStart,
                          Corvane::SimpleCallback onFocused, Corvane::SimpleCallback onFreezeTimeEnded,
                          Corvane::SimpleCallback onFinished, bool debug) {
    State& s = S();
    // A request made during a camera blend is dropped, and none of its callbacks run.
    if (CameraController::IsBlending()) return;
    // Debug mode skips the flight: onStart runs now, the other callbacks in their usual order on
    // the next frame.
    if (debug) {
        Call(onStart);
        Corvane::Tween::NextFrame(Owner(), [onFocused, onFreezeTimeEnded, onFinished] {
            Call(onFocused);
            Call(onFreezeTimeEnded);
            Call(onFinished);
            Control::EnableMovementControl();
        });
        return;
    }
    // A preview needs the camera and its target; without them the request is dropped (Initialise logged).
    if (!s.previewCamera || !s.previewCameraTarget) return;
    auto cameraCase = std::make_shared<CameraCase>(CameraCase{targetPosition, freezeTime, 0.0f, std::move(onStart),
                                                              std::move(onFocused), std::move(onFreezeTimeEnded),
                                                              std::move(onFinished)});
    // Each case flies from where the gameplay camera looks when it was asked for, waiting or not.
    const engine::Vector3 from = GameplayTargetPosition();
    // Forty distance units per unit of time, but at least 0.4: 100 units take 2.5, while 8 units
    // would take 0.2 and are raised to 0.4.
    cameraCase->moveTime = std::max(engine::math::Distance(from, targetPosition) / 40.0f, 0.4f);
    if (s.isActive) {
        s.waitingCases.push_back(cameraCase);
        return;
    }
    s.isActive = true;
    // Only a sequence starting from idle begins at the gameplay view; a queued case leaves from
    // where the target then is.
    s.previewCameraTarget->SetPosition(from);
    if (engine::Transform* curvature = s.curvatureTarget.get()) curvature->SetPosition(from);
    Control::DisableMovementControl();
    Run(cameraCase);
}

void PreviewCamera::Unfreeze() {
    // A copy, because UnfreezeCase takes its case by reference and resets frozenCase; given the
    // state's own pointer, it would empty its own argument.
    CasePtr frozen = S().frozenCase;
    if (frozen) UnfreezeCase(frozen);
}

void PreviewCamera::Unload() {
    State& s = S();
    // Stopped first, so the pending wait or hold cannot start another stage on the state cleared
    // below.
    if (s.mainTweenCase) s.mainTweenCase->Kill();
    s.mainTweenCase.reset();
    s.frozenCase.reset();
    s.isActive = false;
    s.waitingCases.clear();
    s.finishedCases.clear();
    CameraController::EnableCamera(CameraType::Gameplay);
}

void PreviewCamera::Pause() {
    State& s = S();
    // The flag outlasts the current tween, and KeepPaused applies it to later ones until Resume.
    s.isPaused = true;
    if (s.mainTweenCase) s.mainTweenCase->Pause();
}

void PreviewCamera::Resume() {
    State& s = S();
    s.isPaused = false;
    if (s.mainTweenCase) s.mainTweenCase->Resume();
}

void PreviewCamera::ResetTargetPosition() {
    if (engine::Transform* target = S().previewCameraTarget.get()) target->SetPosition(GameplayTargetPosition());
}

void PreviewCamera::SetTargetPosition(engine::Vector3 position) {
    if (engine::Transform* target = S().previewCameraTarget.get()) target->SetPosition(position);
}

bool PreviewCamera::IsActive() { return S().isActive; }
bool PreviewCamera::IsPaused() { return S().isPaused; }
engine::Transform* PreviewCamera::PreviewCameraTarget() { return S().previewCameraTarget.get(); }
size_t PreviewCamera::WaitingCasesCount() { return S().waitingCases.size(); }

}  // namespace CameraRig
