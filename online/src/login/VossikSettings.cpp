/*
 * Loads the platform login settings from an asset and checks their form. Read reports a malformed
 * value through the reader but leaves it in its field, so users of a value test it again:
 * LoginManager calls IsHttpsOrigin before it sends a gift code. Current gives other code the
 * loaded settings.
 */
#include "online/login/VossikSettings.hpp"

#include <cctype>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"

const char* NameOf(Leaderboard board) {
    switch (board) {
        case Leaderboard::搜刮: return "搜刮";
        case Leaderboard::打击: return "打击";
        case Leaderboard::撤离: return "撤离";
        case Leaderboard::非洲之星: return "非洲之星";
    }
    return "?";
}

// Any value from 3 up counts as well as Vossik; a lower value counts only if it is Vossik itself.
bool RunsPlatformCode(SDKPlatform platform) {
    return platform == SDKPlatform::Vossik || int(platform) >= 3;
}

void VossikSettings::Read(engine::AssetReader& r) {
    r.Field("IsVossik", IsVossik);
    r.Enum("Platform", Platform,
           {{"Vossik", SDKPlatform::Vossik}, {"Quorren", SDKPlatform::Quorren}, {"Plinthar", SDKPlatform::Plinthar}});
    r.Field("Vossik_clientId", Vossik_clientId);
    r.Field("Vossik_clientToken", Vossik_clientToken);
    r.Field("nonce_str", nonce_str);
    r.Field("cdkHost", cdkHost);
    r.Field("cdkTimeoutSeconds", cdkTimeoutSeconds);
    r.Object("leaderboards", [&](engine::AssetReader& boards) {
        for (Leaderboard b : kLeaderboards) {
            boards.Field(NameOf(b), leaderboardIds[size_t(b)]);
            // An empty id is reported too, since its length is 0 and not 18.
            if (!IsBoardId(leaderboardIds[size_t(b)]))
                boards.Error(NameOf(b), "expected 18 lower-case letters and digits");
        }
    });
    if (!cdkHost.empty() && !HasHttpsHost()) r.Error("cdkHost", "expected an https origin; gift codes stay off");
    // An empty nonce passes without an error. Otherwise all five bytes must lie between 0x21 and
    // 0x7e, so "ab 1c" is reported for its space (0x20).
    bool asciiNonce = nonce_str.size() == 5;
    for (unsigned char c : nonce_str) asciiNonce = asciiNonce && c > 0x20 && c < 0x7f;
    if (!nonce_str.empty() && !asciiNonce) r.Error("nonce_str", "expected five printable ASCII characters");
}

bool VossikSettings::IsBoardId(const std::string& id) {
    if (id.size() != 18) return false;
    for (unsigned char c : id)
        if (!std::isdigit(c) && !(c >= 'a' && c <= 'z')) return false;
    return true;
}

// Accepts the scheme followed by letters, digits, dots, hyphens and colons. The scheme alone is
// refused for having no host, and a trailing slash is refused too.
bool VossikSettings::IsHttpsOrigin(const std::string& host) {
    static const std::string scheme = "https://";
    if (host.compare(0, scheme.size(), scheme) != 0 || host.size() == scheme.size()) return false;
    for (size_t i = scheme.size(); i < host.size(); ++i) {
        const unsigned char c = host[i];
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':') return false;  // no path, user or query
    }
    // The loop allows a colon for a port, so a host that begins with one has to be ruled out here.
    return host[scheme.size()] != ':';
}

bool VossikSettings::HasHttpsHost() const { return IsHttpsOrigin(cdkHost); }

// With several settings assets the first one listed is used; with none the result is null, which
// callers must test.
const VossikSettings* VossikSettings::Current() {
    auto all = engine::AssetDatabase::GetAll<VossikSettings>();
    return all.empty() ? nullptr : all.front();
}

void VossikSettings::RegisterAssetType() { engine::AssetDatabase::RegisterType<VossikSettings>("VossikSettings"); }
