#include "raid/camerarig/CameraController.hpp"

#include <map>

#include "engine/render/Camera.hpp"
#include "ServiceState.hpp"

namespace CameraRig {
namespace {

struct State {
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Camera> mainCamera;
    std::map<CameraType, engine::Ref<VirtualCamera>> virtualCamerasLink;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void CameraController::OnDestroy() {
    if (S().cameraController.get() == this) S() = State{};
}

void CameraController::Initialise() {
    State& s = S();
    s.cameraController = this;
    s.mainCamera = GetComponent<engine::Camera>();
    s.virtualCamerasLink.clear();
    for (const engine::Ref<VirtualCamera>& camera : virtualCameras) {
        if (!camera) continue;
        camera->Init();
        s.virtualCamerasLink.emplace(camera->GetCameraType(), camera);
    }
}

VirtualCamera* CameraController::GetCamera(CameraType type) {
    auto it = S().virtualCamerasLink.find(type);
    return it == S().virtualCamerasLink.end() ? nullptr : it->second.get();
}

CameraController* CameraController::Instance() { return S().cameraController.get(); }
engine::Camera* CameraController::MainCamera() { return S().mainCamera.get(); }

}  // namespace CameraRig
