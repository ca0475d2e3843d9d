/*
 * Drives the platform login, the compliance check and the gift codes from one surviving instance.
 * A login runs from IsLogin through the account query, and through the SDK login if no account is
 * found, to LoggedIn, which starts compliance; OnComplianceResult then decides whether the game
 * opens. SDK answers are queued to the main thread and dropped if the instance has gone. The ID
 * set by a login is also what a gift code is redeemed for, so Apply, Init and a login have to come
 * before ActivateVossikCDK.
 */
#include "online/login/LoginManager.hpp"

#include <chrono>

#include "core/MainThread.hpp"
#include "core/Redact.hpp"
#include "core/Text.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/net/Sha1.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/messages/MessageUI.hpp"
#include "online/android/AndroidProcessData.hpp"
#include "online/giftcode/VossikCDK.hpp"
#include "online/login/FCM.hpp"

namespace {

constexpr const char* kTag = "[LoginManager] ";
// 64 * 1024 = 65536 bytes, the cap on a gift-code answer's body.
constexpr size_t kMaxAnswerBytes = 64 * 1024;

// State that outlives a single component: the live instance and the function that pays coins. Both
// go back to empty on a loop reset.
struct Statics {
    engine::Ref<LoginManager> live;
    LoginManager::GiftCodePayout payout;
};

Statics& S() {
    static Statics s;
    // The comma expression registers the hook during the first call only and yields true. The
    // lambda calls S() again only when a reset happens, by which time both statics are built.
    static const bool hooked = (engine::Loop::AddResetHook([] { S() = Statics{}; }), true);
    (void)hooked;
    return s;
}

engine::PlatformSdk& Sdk() { return engine::PlatformSdk::Instance(); }

void Toast(const std::string& text) { AndroidProcessData::ToastStringShow(text); }

// Outside text for a log line: account values hidden, control characters flattened, length capped.
std::string Outside(const std::string& text) { return online::Printable(online::Redacted(text), 200); }

}  // namespace

void LoginManager::VosCloudSaveCallback::OnResult(int resultCode) {
    engine::Log::Info("CloudSave:" + std::to_string(resultCode));
}

void LoginManager::SetGiftCodePayout(GiftCodePayout payout) { S().payout = std::move(payout); }

void LoginManager::Awake() {
    // The first instance wins. A second one, for example from loading its scene again, destroys
    // its whole game object and returns before it can replace the live reference.
    if (S().live && S().live.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    S().live = this;
    engine::DontDestroyOnLoad(gameObject());
    online::InstallMainThreadQueue();
}

void LoginManager::OnDestroy() {
    // The test matters for a duplicate destroyed in Awake: its OnDestroy must not clear the
    // reference to the instance that stays.
    if (S().live.get() == this) S().live.reset();
}

LoginManager* LoginManager::instance() { return S().live.get(); }

// Copies the settings into the fields that later calls read, and registers the account values as
// secrets so that log lines passed through Outside can hide them. Call it before Init, which hands
// the client id and token to the SDK.
void LoginManager::Apply(const VossikSettings& settings) {
    Platform = settings.Platform;
    Vossik_clientId = settings.Vossik_clientId;
    Vossik_clientToken = settings.Vossik_clientToken;
    nonce_str = settings.nonce_str;
    cdkHost = settings.cdkHost;
    cdkTimeoutSeconds = settings.cdkTimeoutSeconds;
    for (const std::string* secret : {&Vossik_clientId, &Vossik_clientToken, &nonce_str, &cdkHost})
        online::AddSecret(*secret);
    for (const std::string& id : settings.leaderboardIds) online::AddSecret(id);
}

// ---------------------------------------------------------------- SDK and login

void LoginManager::Init() {
    if (!RunsPlatformCode(Platform) || IsInit) return;  // the SDK is initialised once per run
    VossikInit();
}

void LoginManager::VossikInit() {
    online::AddSecret(Vossik_clientToken);
    engine::PlatformSdk& sdk = Sdk();
    sdk.Initialize(engine::PlatformOptions{Vossik_clientId, Vossik_clientToken, 1},
                   engine::ComplianceOptions{true, false});
    sdk.RegisterComplianceCallback(callback());
    // The callback stays with the SDK for longer than this call, so it holds a reference that can
    // be tested and not a bare this.
    engine::Ref<LoginManager> self(this);
    sdk.RegisterCloudSaveCallback([self](int code) {
        online::OnMainThread([self, code] {
            if (self) self->cloudSave_.OnResult(code);
        });
    });
    sdk.CheckForcedUpdate();
    IsInit = true;
}

// Builds the function the SDK calls with compliance verdicts. The message is copied into the
// queued task because the reference parameter need not last until the main thread runs it.
engine::PlatformSdk::ComplianceCallback LoginManager::callback() {
    engine::Ref<LoginManager> self(this);
    return [self](int code, const std::string& message) {
        online::OnMainThread([self, code, message] {
            if (self) self->OnComplianceResult(code, message);
        });
    };
}

// The button's way in. loginInFlight_ stays set from the account query to the compliance verdict,
// and is freed earlier by an error, a cancel or a logout, so repeated presses cannot start
// overlapping logins.
void LoginManager::IsLogin() {
    if (!RunsPlatformCode(Platform)) return;
    if (loginInFlight_) {
        engine::Log::Info(std::string(kTag) + "A login is already in flight; the press is ignored.");
        return;
    }
    VossikIsLogin();
}

void LoginManager::VossikIsLogin() {
    loginInFlight_ = true;
    engine::Ref<LoginManager> self(this);
    Sdk().GetCurrentAccount([self](const engine::AccountResult& result) {
        online::OnMainThread([self, result] {
            if (self) self->OnCurrentAccount(result);
        });
    });
}

// Three outcomes: an error ends the attempt and reports false; no account moves on to the
// interactive login with the flag still set; an existing account skips that login and goes
// straight to compliance.
void LoginManager::OnCurrentAccount(const engine::AccountResult& result) {
    if (result.error) {
        loginInFlight_ = false;
        IsLoginEvent.Invoke(false);
        engine::Log::Info("Vossik登录错误！ " + Outside(result.error->message));
        return;
    }
    if (!result.account) {
        Login();
        return;
    }
    // Set before the event and before LoggedIn: listeners can read the ID, and OnComplianceResult
    // compares it with complianceFor_.
    ID = result.account->unionId;
    IsLoginEvent.Invoke(true);
    engine::Log::Info("Vossik用户已登录![" + Outside(ID) + "]");
    LoggedIn(ID);
}

void LoginManager::Login() {
    if (RunsPlatformCode(Platform)) VossikLoginAsync();
}

void LoginManager::VossikLoginAsync() {
    loginInFlight_ = true;
    engine::Ref<LoginManager> self(this);
    Sdk().Login({"basic_info"}, [self](const engine::LoginResult& result) {
        online::OnMainThread([self, result] {
            if (self) self->OnLogin(result);
        });
    });
}

// Success leaves loginInFlight_ set, because the attempt is not over until compliance answers.
// Cancel and failure free it so that the player can press again; neither raises IsLoginEvent.
void LoginManager::OnLogin(const engine::LoginResult& result) {
    switch (result.status) {
        case engine::LoginStatus::Success:
            ID = result.account.unionId;
            IsLoginEvent.Invoke(true);
            engine::Log::Info("登录成功，当前用户 ID：" + Outside(ID));
            LoggedIn(ID);
            return;
        case engine::LoginStatus::Cancelled:
            loginInFlight_ = false;
            Toast("取消登录！");
            engine::Log::Info("用户取消登录");
            return;
        case engine::LoginStatus::Failed:
            loginInFlight_ = false;
            Toast("登录失败，出现异常：" + online::Printable(result.error.message, MaxShownMessage));
            engine::Log::Info("登录失败，出现异常：" + Outside(result.error.message));
            return;
    }
}

void LoginManager::LoggedIn(const std::string& unionId) {
    // Recorded before compliance starts, so that even a very quick verdict finds the account it
    // belongs to.
    complianceFor_ = unionId;
    Sdk().StartCompliance(unionId);
}

// Clears the ID and the awaited account together, so a verdict still on its way for the old
// account is dropped when it arrives. Freeing loginInFlight_ lets a new login begin at once.
void LoginManager::Logout() {
    engine::PlatformSdk& sdk = Sdk();
    sdk.Logout();
    sdk.ExitCompliance();
    ID.clear();
    complianceFor_.clear();
    loginInFlight_ = false;
}

// Listeners are used once: they run and are then removed, so a later verdict does not start the
// same loading again.
void LoginManager::OnVossikOpenGame() {
    OpenGameEvent.Invoke();
    OpenGameEvent.Clear();
}

void LoginManager::OnComplianceResult(int code, const std::string& message) {
    // A verdict counts only while one is awaited for the current ID. After a logout complianceFor_
    // is empty, so a late 500 cannot open the game. Codes 500, 1000, 1200 and 1100 also empty it,
    // and further codes are then dropped until LoggedIn runs again.
    if (complianceFor_.empty() || complianceFor_ != ID) {
        engine::Log::Warning(std::string(kTag) + "A compliance verdict (" + std::to_string(code) +
                             ") for no awaited account is dropped.");
        return;
    }
    engine::Log::Info(std::to_string(code) + " :" + Outside(message));
    loginInFlight_ = false;
    switch (code) {
        case 500:
            complianceFor_.clear();
            Toast("欢迎游玩！");
            // Login listeners are removed before the game opens, so they hear nothing from later
            // logins unless they add themselves again.
            IsLoginEvent.Clear();
            OnVossikOpenGame();
            return;
        case 1000:
        case 1200:
            complianceFor_.clear();
            IsLoginEvent.Invoke(false);
            return;
        case 1001:
            // Logs out before raising the events, so that listeners already see an empty ID.
            // SwitchAccount listeners are then removed, as they serve one switch.
            Logout();
            IsLoginEvent.Invoke(false);
            SwitchAccount.Invoke();
            SwitchAccount.Clear();
            return;
        case 9002:
            Logout();
            IsLoginEvent.Invoke(false);
            return;
        case 1100:
            complianceFor_.clear();
            if (_FCM)
                _FCM->Open();
            else
                engine::Log::Error(std::string(kTag) + "There is no compliance panel to open.");
            return;
        case 1030:
        case 1050:
        // The awaited account is kept here, so a later verdict for the same account is still
        // accepted.
        default:
            engine::Log::Info("其他可选回调");
            return;
    }
}

// ---------------------------------------------------------------- leaderboards

void LoginManager::OpenLeaderboardPanel() {
    if (!RunsPlatformCode(Platform)) return;
    const VossikSettings* settings = VossikSettings::Current();
    // The settings asset may be absent and a board id may be empty; either way the SDK is not
    // called.
    if (!settings || settings->BoardId(Leaderboard::搜刮).empty()) {
        engine::Log::Error(std::string(kTag) + "There is no scavenge board id to open the leaderboard on.");
        return;
    }
    Sdk().OpenLeaderboard(settings->BoardId(Leaderboard::搜刮), "public");
}

// ---------------------------------------------------------------- gift codes

std::string LoginManager::GetSign(int64_t timestamp, const std::string& nonceStr, const std::string& clientId) {
    // The parts are joined without separators, in this order. Timestamp 1700000000, nonce ab12c
    // and client id xyz give the SHA-1 of "1700000000ab12cxyz", as hex.
    return engine::Sha1Hex(std::to_string(timestamp) + nonceStr + clientId);
}

// CDKRequestEnded is not raised on this path, since no request was started; a caller that waits
// for it has to allow for that.
void LoginManager::Refuse(const char* why) {
    Toast("兑换失败！");
    engine::Log::Warning(std::string(kTag) + "A gift code was refused before sending: " + why + ".");
}

void LoginManager::ActivateVossikCDK(const std::string& cdk) {
    // A non-zero id means a request is running. It goes back to 0 in RequestFinishedCallback, so
    // one code is in flight at a time.
    if (cdkRequest_) {
        engine::Log::Info(std::string(kTag) + "A gift-code request is already running; the press is ignored.");
        return;
    }
    // Normalisation is checked before the length, because the limit counts code points: a
    // decomposed accented letter is two of them, the composed form one.
    if (!online::IsNfc(cdk) || !online::IsNfc(ID)) return Refuse("the code or the account is not normalised UTF-8");
    if (ID.empty()) return Refuse("nobody is logged in");
    if (online::CodePoints(cdk) > MaxGiftCodeLength) return Refuse("the code is too long");
    if (!IsInit) return Refuse("the platform SDK is not initialised");
    // The check admits no slash after the scheme, so CDKPath can be appended to the host as it is.
    if (!VossikSettings::IsHttpsOrigin(cdkHost)) return Refuse("the gift-code service has no https host");

    VossikCDKRequestBody body;
    body.client_id = Vossik_clientId;
    body.gift_code = cdk;
    body.character_id = ID;
    body.nonce_str = nonce_str;
    body.timestamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Signs the same timestamp and nonce that the body carries. Changing either field after this
    // line would leave a signature that no longer matches the body.
    body.sign = GetSign(body.timestamp, nonce_str, Vossik_clientId);

    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = cdkHost + CDKPath;
    request.SetHeader("Content-Type", "application/json");
    request.body = body.ToJson();
    request.SetHeader("Content-Type", "application/json; charset=utf-8");  // as a JSON body stream sets it
    request.timeoutSeconds = cdkTimeoutSeconds;
    request.maxResponseBytes = kMaxAnswerBytes;
    request.logName = "the gift-code service";  // its host is an account value
    engine::Ref<LoginManager> self(this);
    cdkRequest_ = engine::Http::Send(std::move(request), [self](const engine::HttpRequest& req, const engine::HttpResponse& resp) {
        if (self) self->RequestFinishedCallback(req, resp);
    });
}

void LoginManager::RequestFinishedCallback(const engine::HttpRequest&, const engine::HttpResponse& resp) {
    // Freed first, so that a listener of CDKRequestEnded can send the next code straight away.
    cdkRequest_ = 0;
    // Shared ending for answers that pay nothing. Each way out of this callback raises
    // CDKRequestEnded once, whether it fails here, shows the service's own message or pays.
    const auto fail = [this](const std::string& why) {
        Toast("兑换失败！");
        engine::Log::Warning(std::string(kTag) + why);
        CDKRequestEnded.Invoke();
    };
    if (resp.state != engine::HttpState::Finished)
        return fail(std::string("The gift-code request got no answer: ") + engine::ToString(resp.state) + ".");

    if (!resp.isSuccess()) {
        auto error = VossikCDKErrorRequest::Parse(resp.body);
        if (!error) return fail("The gift-code service refused with an unreadable answer (status " +
                                std::to_string(resp.status) + ").");
        const std::string shown = online::Printable(error->message, MaxShownMessage) + "!";
        Toast(shown);
        engine::Log::Info(Outside(shown));
        CDKRequestEnded.Invoke();
        return;
    }

    // A 304 carries no body: it counts as a success with nothing in it.
    auto answer = resp.status == 304 && resp.body.empty() ? std::optional<VossikCDKRequest>(VossikCDKRequest{})
                                                          : VossikCDKRequest::Parse(resp.body);
    auto coins = answer ? answer->Coins() : std::nullopt;
    // All amounts are worked out before the first is paid, so a malformed answer cannot lead to a
    // partial payout.
    if (!coins) return fail("The gift-code answer is malformed; nothing is paid.");
    Toast("兑换成功！奖励发放中...");
    engine::Log::Info("兑换成功！" + Outside(answer->content));
    for (int32_t amount : *coins) {
        // Without an installed payout the amount is logged and passed over, so neither the message
        // nor the sound announces coins that were not given.
        if (!S().payout) {
            engine::Log::Error(std::string(kTag) + "No gift-code payout is installed; " + std::to_string(amount) +
                               " coins cannot be paid.");
            continue;
        }
        S().payout(amount);
        Corvane::MessageUI::ShowMessage("获得：" + Corvane::CurrencyHelper::Format(amount) + "<sprite=0>");
        if (Corvane::AudioClips* clips = Corvane::AudioController::AudioClips())
            Corvane::AudioController::PlaySound(clips->出售);
    }
    CDKRequestEnded.Invoke();
}
