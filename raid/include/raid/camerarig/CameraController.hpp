#pragma once
// The template camera rig on the main camera: its virtual cameras by type, the active one, and blends
// between them with per-pair times and easings. Initialised in every raid scene; nothing there enables
// a camera, and the rig never moves the main camera (the follow camera, Zarn::CameraController, does).
// Static state belongs to the rig that last ran Initialise and is dropped when it goes.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/camerarig/CameraBlendCase.hpp"
#include "raid/camerarig/CameraBlendData.hpp"
#include "raid/camerarig/VirtualCamera.hpp"

namespace engine {
class Camera;
}

namespace CameraRig {

class CameraController : public engine::Component {
public:
    void LateUpdate() override;
    void OnDestroy() override;

    // Becomes the static rig, takes its own camera and links every virtual camera by type (each set
    // inactive and not blending). No camera is enabled.
    void Initialise();

    // The virtual camera of `type`; null when the type has none (or before Initialise).
    static VirtualCamera* GetCamera(CameraType type);
    // The first entry for that ordered pair, else the default.
    static CameraBlendData GetBlendData(CameraType first, CameraType second);
    // Nothing for the active type. A type without a camera logs "Camera of type {0} not found.".
    // Without an active camera, or with a blend time of 0 or less, the switch is immediate; else the
    // new camera is active at once and becomes the active one when the blend ends.
    static void EnableCamera(CameraType type);
    // A listed pair takes the new time and keeps its easing; an unlisted pair is appended.
    static void OverrideBlend(CameraType first, CameraType second, float blendTime, Corvane::Ease::Type easing);
    // Applies nothing to the main camera: the follow camera owns it.
    static void UpdateCamera();

    static CameraController* Instance();
    static engine::Camera* MainCamera();
    static VirtualCamera* ActiveVirtualCamera();
    static bool IsBlending();
    static const CameraBlendCase* CurrentBlendCase();

    // Editor fields.
    CameraType firstCamera = CameraType::Gameplay;
    std::vector<engine::Ref<VirtualCamera>> virtualCameras;
    std::vector<CameraBlendSettings> blendSettings;
    CameraBlendData defaultBlendData;
};

}  // namespace CameraRig
