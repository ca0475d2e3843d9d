#pragma once
// The object templates of the game, by name.
namespace engine {
class Transform;
}

namespace content {

inline constexpr const char* kSystemMessagesTemplate = "System Messages";
inline constexpr const char* kToastTemplate = "MessageUI_Item";
// The item panel: a dimmed full-screen layer with the panel in its middle, instantiated under a scene's
// canvas above its item cells.
inline constexpr const char* kDesUITemplate = "DesUI";

// The raid HUD's controls, instantiated under the HUD page: the floating joystick over the lower left of
// the screen, and the attack button over the lower right (it follows the gamepad's right trigger).
inline constexpr const char* kJoystickTemplate = "Joystick";
inline constexpr const char* kAttackButtonTemplate = "AttackButton";
// The raid's follow camera: rig, swing arm, camera root and the main camera.
inline constexpr const char* kFollowCameraTemplate = "Follow Camera";

// The player's targeting pieces, instantiated under the player character: the enemy detector (trigger
// sphere and range sensor on the Enemy layer) and the dashed aim ring; and the level exit's ring effect
// with the scene object that pools it.
inline constexpr const char* kEnemyDetectorTemplate = "Enemy Detector";
inline constexpr const char* kAimRingTemplate = "Aim Ring";
inline constexpr const char* kRingEffectTemplate = "Ring Effect";
inline constexpr const char* kRingEffectControllerTemplate = "Ring Effect Controller";

void RegisterSystemMessageTemplate();
void RegisterToastTemplate();
void RegisterDesUITemplate();
void RegisterControlTemplates();
void RegisterTargetingTemplates();
void RegisterEnemyDetectorTemplate();

// The preview model's studio: PoseCharacter, a light, and a camera of its own that draws render layer 6
// into a picture (the camera's target texture). Instantiated out of sight of the scene's camera.
inline constexpr const char* kPoseCharacterTemplate = "PoseCharacter";
void RegisterPoseCharacterTemplate();

// A scene's toast service (MessageUI) over the whole canvas, its toasts stacked from the top.
void BuildToastService(engine::Transform* canvas);

}  // namespace content
