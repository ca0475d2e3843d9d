#pragma once
// The game's one platform account holder, kept for the whole run: it initialises the platform SDK (with
// the compliance and cloud-save callbacks and the forced-update check), logs the player in, keeps the
// account id, reacts to the compliance verdicts and opens the compliance panel when the platform refuses
// the player. It also opens the platform's leaderboard screen and sends gift codes.
//
// Every SDK answer is handed to the main thread before it touches the game. A second holder (the start
// scene built again by an account switch) destroys itself.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/net/Http.hpp"
#include "engine/sdk/PlatformSdk.hpp"
#include "online/login/VossikSettings.hpp"

class FCM;

class LoginManager final : public engine::Component {
public:
    using SDKPlatform = ::SDKPlatform;
    // Before the start scene's loading screen, which reaches for the holder when it wakes.
    static constexpr int ExecutionOrder = -50;

    // The SDK's cloud-save callback: its results are only logged.
    class VosCloudSaveCallback {
    public:
        void OnResult(int resultCode);
    };

    // Where the coins of a redeemed gift code go, one call per coin entry; the game installs it (the
    // online layer knows nothing of the inventory).
    using GiftCodePayout = std::function<void(int32_t coins)>;
    static void SetGiftCodePayout(GiftCodePayout payout);

    static constexpr const char* CDKPath = "/api/v1.0/cdk/game/submit-simple";
    static constexpr size_t MaxGiftCodeLength = 64;  // code points
    static constexpr size_t MaxShownMessage = 80;    // code points of a service message shown to the player

    void Awake() override;
    void OnDestroy() override;

    static LoginManager* instance();
    // Takes the account values of the settings asset (the editor's role).
    void Apply(const VossikSettings& settings);

    // SDK initialisation, once per run; nothing for a store without platform code.
    void Init();
    void VossikInit();
    // The login button: the current account, else the login; ignored while one is in flight.
    void IsLogin();
    void VossikIsLogin();
    void Login();
    void VossikLoginAsync();
    // Compliance let the player in: raises OpenGameEvent once, then drops its listeners.
    void OnVossikOpenGame();
    void OnComplianceResult(int code, const std::string& message);
    // Forgets the account: SDK log out and compliance exit, ID cleared, a verdict still to come dropped.
    void Logout();
    // The compliance callback delegate bound to OnComplianceResult.
    engine::PlatformSdk::ComplianceCallback callback();

    // The platform's leaderboard screen on the scavenge board.
    void OpenLeaderboardPanel();

    // Sends one signed redemption request for `cdk` (guards below); the answer comes to
    // RequestFinishedCallback. Refused before sending, with the toast "兑换失败！": invalid UTF-8, text
    // not in normalisation form C, an empty account, a code over MaxGiftCodeLength, the SDK not
    // initialised, a host that is not https, a request already running.
    void ActivateVossikCDK(const std::string& cdk);
    static std::string GetSign(int64_t timestamp, const std::string& nonceStr, const std::string& clientId);
    void RequestFinishedCallback(const engine::HttpRequest& req, const engine::HttpResponse& resp);
    bool cdkRequestRunning() const { return cdkRequest_ != 0; }

    bool IsInit = false;
    SDKPlatform Platform = SDKPlatform::Vossik;
    std::string ID;  // the logged-in account's union id; empty when logged out
    std::string Vossik_clientId;
    std::string Vossik_clientToken;
    std::string nonce_str;
    std::string cdkHost;
    float cdkTimeoutSeconds = 15.0f;
    engine::Event<> OpenGameEvent;    // compliance let the player in
    engine::Event<bool> IsLoginEvent;  // logged in (true), logged out or refused (false)
    engine::Event<> SwitchAccount;    // the player switched account in the compliance flow
    engine::Event<> CDKRequestEnded;  // a gift-code request got its answer (or none)
    engine::Ref<FCM> _FCM;

    bool loginInFlight() const { return loginInFlight_; }

private:
    void OnCurrentAccount(const engine::AccountResult& result);
    void OnLogin(const engine::LoginResult& result);
    void LoggedIn(const std::string& unionId);
    void Refuse(const char* why);

    VosCloudSaveCallback cloudSave_;
    bool loginInFlight_ = false;
    std::string complianceFor_;  // the account whose verdict is awaited
    engine::HttpRequestId cdkRequest_ = 0;
};
