#pragma once
// The object templates of the game, by name.
namespace content {

inline constexpr const char* kSystemMessagesTemplate = "System Messages";
inline constexpr const char* kToastTemplate = "MessageUI_Item";
// The item panel: a dimmed full-screen layer with the panel in its middle, instantiated under a scene's
// canvas above its item cells.
inline constexpr const char* kDesUITemplate = "DesUI";

void RegisterSystemMessageTemplate();
void RegisterToastTemplate();
void RegisterDesUITemplate();

}  // namespace content
