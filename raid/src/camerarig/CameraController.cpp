/*
 * Registers virtual cameras by type and switches between them, by a cut or by a blend. The static
 * methods work on one shared state, which Initialise fills from the controller's camera list;
 * before that, lookups find nothing. EnableCamera picks the way to switch from the blend settings
 * of the pair, and OverrideBlend changes those settings for later switches.
 */
#include "raid/camerarig/CameraController.hpp"

#include <map>

#include "ServiceState.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"

namespace CameraRig {
namespace {

struct State {
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::Camera> mainCamera;
    std::map<CameraType, engine::Ref<VirtualCamera>> virtualCamerasLink;
    // Stays the camera being left for the whole blend; the completion callback moves it on to the
    // new one.
    engine::Ref<VirtualCamera> activeCamera;
    bool isBlending = false;
    std::shared_ptr<CameraBlendCase> currentBlendCase;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void CameraController::LateUpdate() {
    if (S().cameraController.get() != this) return;
    if (S().activeCamera && !S().isBlending) UpdateCamera();
}

void CameraController::OnDestroy() {
    State& s = S();
    // A controller that has been replaced must not wipe the state of its successor.
    if (s.cameraController.get() != this) return;
    if (s.currentBlendCase) s.currentBlendCase->Clear();
    s = State{};
}

void CameraController::Initialise() {
    State& s = S();
    // The old blend's callback writes to this state, so its tween is stopped before the state is
    // emptied.
    if (s.currentBlendCase) s.currentBlendCase->Clear();
    s = State{};
    s.cameraController = this;
    s.mainCamera = GetComponent<engine::Camera>();
    s.cameraTransform = transform();
    for (const engine::Ref<VirtualCamera>& camera : virtualCameras) {
        if (!camera) continue;
        camera->Init();
        // The first camera of a type wins: emplace leaves an existing entry alone, so a second one
        // is initialised but GetCamera does not return it.
        s.virtualCamerasLink.emplace(camera->GetCameraType(), camera);
    }
}

VirtualCamera* CameraController::GetCamera(CameraType type) {
    auto it = S().virtualCamerasLink.find(type);
    return it == S().virtualCamerasLink.end() ? nullptr : it->second.get();
}

// The order of the pair matters: Gameplay to Preview and Preview to Gameplay are separate entries.
// The first match is used, then the controller's default, and a default-constructed value when no
// controller is registered.
CameraBlendData CameraController::GetBlendData(CameraType first, CameraType second) {
    CameraController* rig = S().cameraController.get();
    if (!rig) return CameraBlendData{};
    for (const CameraBlendSettings& entry : rig->blendSettings)
        if (entry.firstCameraType == first && entry.secondCameraType == second) return entry.blendData;
    return rig->defaultBlendData;
}

void CameraController::EnableCamera(CameraType type) {
    State& s = S();
    VirtualCamera* active = s.activeCamera.get();
    if (active && active->GetCameraType() == type) return;
    VirtualCamera* camera = GetCamera(type);
    if (!camera) {
        engine::Log::Error("Camera of type " + ToString(type) + " not found.");
        return;
    }
    // With nothing to blend from, the first camera takes over directly.
    if (!active) {
        camera->Activate();
        s.activeCamera = camera;
        return;
    }
    CameraBlendData blend = GetBlendData(active->GetCameraType(), type);
    // A time of zero or less means a cut, finished within this call, so isBlending is not touched.
    if (blend.BlendTime <= 0.0f) {
        active->Disable();
        camera->Activate();
        s.activeCamera = camera;
        return;
    }
    // Raised before the blend is built and lowered by its completion callback; until then
    // LateUpdate skips UpdateCamera.
    s.isBlending = true;
    // Both cameras are active during the blend, since the old one is disabled only when it
    // completes.
    camera->Activate();
    engine::Ref<VirtualCamera> from(active), to(camera);
    s.currentBlendCase = std::make_shared<CameraBlendCase>(active, camera, blend, [from, to] {
        if (VirtualCamera* old = from.get()) old->Disable();
        State& st = S();
        st.activeCamera = to;
        st.isBlending = false;
    });
}

void CameraController::OverrideBlend(CameraType first, CameraType second, float blendTime, Corvane::Ease::Type easing) {
    CameraController* rig = S().cameraController.get();
    if (!rig) return;
    // Updates the first matching pair; an unknown pair gets an entry of its own, which
    // GetBlendData finds at the next switch.
    for (CameraBlendSettings& entry : rig->blendSettings)
        if (entry.firstCameraType == first && entry.secondCameraType == second) {
            entry.blendData.OverrideBlendTime(blendTime);
            return;
        }
    rig->blendSettings.push_back(CameraBlendSettings{first, second, CameraBlendData(blendTime, easing)});
}

void CameraController::UpdateCamera() {}

CameraController* CameraController::Instance() { return S().cameraController.get(); }
engine::Camera* CameraController::MainCamera() { return S().mainCamera.get(); }
VirtualCamera* CameraController::ActiveVirtualCamera() { return S().activeCamera.get(); }
bool CameraController::IsBlending() { return S().isBlending; }
// The last case stays here after its blend has completed, so a non-null result does not mean one
// is running; IsBlending tells that.
const CameraBlendCase* CameraController::CurrentBlendCase() { return S().currentBlendCase.get(); }

}  // namespace CameraRig
