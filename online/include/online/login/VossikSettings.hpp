#pragma once
// The game's account at the game platform, and whether start-up goes through its login: the client id and
// token, the gift-code service's host and nonce, the four board ids. Account values, never logged.
//
//   { "type": "VossikSettings", "name": "VossikSettings", "IsVossik": true, "Platform": "Vossik",
//     "Vossik_clientId": "...", "Vossik_clientToken": "...", "nonce_str": "ab3de",
//     "cdkHost": "https://...", "cdkTimeoutSeconds": 15,
//     "leaderboards": { "搜刮": "...", "打击": "...", "撤离": "...", "非洲之星": "..." } }
//
// Checked when loaded (errors name the field, never its value): the host must be https, the nonce five
// ASCII characters, each board id 18 lower-case letters and digits.
#include <array>
#include <string>

#include "engine/assets/Asset.hpp"
#include "online/leaderboard/Leaderboard.hpp"

// The store the build targets: only Vossik (and any value of 3 or more) runs platform code.
enum class SDKPlatform { Vossik = 0, Quorren = 1, Plinthar = 2 };

class VossikSettings : public engine::Asset {
public:
    bool IsVossik = false;  // the start screen waits for the platform login
    SDKPlatform Platform = SDKPlatform::Vossik;
    std::string Vossik_clientId;
    std::string Vossik_clientToken;
    std::string nonce_str;
    std::string cdkHost;
    float cdkTimeoutSeconds = 15.0f;
    std::array<std::string, 4> leaderboardIds;  // by Leaderboard

    void Read(engine::AssetReader& reader) override;

    const std::string& BoardId(Leaderboard board) const { return leaderboardIds[size_t(board)]; }
    // The host is an https origin ("https://name[:port]"), nothing more.
    bool HasHttpsHost() const;

    // The first asset of this type, or null.
    static const VossikSettings* Current();
    static void RegisterAssetType();
    static bool IsBoardId(const std::string& id);
    static bool IsHttpsOrigin(const std::string& host);
};

// Whether a platform value runs platform code.
bool RunsPlatformCode(SDKPlatform platform);
