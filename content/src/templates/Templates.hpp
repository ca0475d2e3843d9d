#pragma once
// The object templates of the game, by name.
namespace content {

inline constexpr const char* kSystemMessagesTemplate = "System Messages";
inline constexpr const char* kToastTemplate = "MessageUI_Item";

void RegisterSystemMessageTemplate();
void RegisterToastTemplate();

}  // namespace content
