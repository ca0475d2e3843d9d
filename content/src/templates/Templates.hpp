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

void RegisterSystemMessageTemplate();
void RegisterToastTemplate();
void RegisterDesUITemplate();

// The preview model's studio: PoseCharacter, a light, and a camera of its own that draws render layer 6
// into a picture (the camera's target texture). Instantiated out of sight of the scene's camera.
inline constexpr const char* kPoseCharacterTemplate = "PoseCharacter";
void RegisterPoseCharacterTemplate();

// A scene's toast service (MessageUI) over the whole canvas, its toasts stacked from the top.
void BuildToastService(engine::Transform* canvas);

}  // namespace content
