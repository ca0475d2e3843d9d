#pragma once
// The online layer's place in the game: its assets, the loading screen's login, the gift-code payout,
// the services of the start scene, and the camp's board and gift-code panel as templates.
class CampMenu;
namespace engine {
class Transform;
}

namespace content {

inline constexpr const char* kRecordBlackboardTemplate = "RecordBlackboard";
inline constexpr const char* kSDKUITemplate = "SDKUI";

void RegisterOnlineAssetTypes();
// The login in front of loading, the gift-code payout into the coins, the templates.
void InstallOnline();
// ADManager and LoginManager (with its compliance panel), kept for the run.
void BuildOnlineServices();
// The leaderboard board in the camp's place for it, and the gift-code panel over the camp canvas,
// opened by the camp's gift-code button.
void PlaceOnlinePanels(engine::Transform* canvas, CampMenu& menu);
// Whether the start screen waits for the platform login (the settings asset says).
bool PlatformLoginAtStart();

}  // namespace content
