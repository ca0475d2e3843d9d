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

void RegisterSystemMessageTemplate();
void RegisterToastTemplate();
void RegisterDesUITemplate();
void RegisterControlTemplates();

// A scene's toast service (MessageUI) over the whole canvas, its toasts stacked from the top.
void BuildToastService(engine::Transform* canvas);

}  // namespace content
