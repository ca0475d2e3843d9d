/*
 * Runs the loading screen from first frame to fade-out. Awake either starts loading at once or,
 * when IsVossik is set, shows the login buttons and hands this object to the platform login;
 * OnLoad is the second way into BeginLoading, which asks the Initializer to load the game. While
 * enabled, the screen listens to GameLoading: progress messages replace the text, and the finished
 * event fades the screen and destroys its object.
 */
#include "framework/loading/LoadingGraphics.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/UITweenCases.hpp"
#include "framework/ui/UIUtils.hpp"

namespace Corvane {
namespace {

constexpr float kFadeSeconds = 0.6f;

// The login lives in a function static, and the first call also registers a hook that empties it
// on an engine reset. A login set before a reset must therefore be set again.
LoadingGraphics::PlatformLogin& Login() {
    static LoadingGraphics::PlatformLogin login;
    static const bool hooked = (engine::Loop::AddResetHook([] { Login() = nullptr; }), true);
    (void)hooked;
    return login;
}

}  // namespace

void LoadingGraphics::SetPlatformLogin(PlatformLogin login) { Login() = std::move(login); }

void LoadingGraphics::Awake() {
    engine::DontDestroyOnLoad(gameObject());
    UIUtils::MatchSize(canvasScaler.get());

    if (!IsVossik) {
        SetShown(VossikButton.get(), false);
        SetShown(QQButton.get(), false);
        BeginLoading();
        return;
    }
    SetShown(VossikButton.get(), true);
    SetShown(QQButton.get(), true);
    SetShown(loadingText.get(), false);
    if (!Login()) {
        // Never skip the platform's compliance check: without a login there is no loading.
        engine::Log::Error("[Loading]: Platform login is switched on, but this build has no platform login.");
        return;
    }
    // Loading does not start here: the buttons stay up and the text stays hidden until OnLoad
    // runs.
    Login()(*this);
}

void LoadingGraphics::OnEnable() {
    loadingListener_ = GameLoading::OnLoading().Add(
        this, [this](float state, const std::string& message) { OnLoading(state, message); });
    finishedListener_ = GameLoading::OnLoadingFinished().Add(this, [this] { OnLoadingFinished(); });
}

void LoadingGraphics::OnDisable() {
    GameLoading::OnLoading().Remove(loadingListener_);
    GameLoading::OnLoadingFinished().Remove(finishedListener_);
}

void LoadingGraphics::OnLoad() {
    SetShown(VossikButton.get(), false);
    SetShown(QQButton.get(), false);
    SetShown(LoginOutButton.get(), false);
    BeginLoading();
}

void LoadingGraphics::BeginLoading() {
    SetShown(loadingText.get(), true);
    if (loadingText) loadingText->SetText("末日加载中...");
    if (Initializer* initializer = Initializer::initializer())
        initializer->LoadGame(true);
    else
        engine::Log::Error("[Loading]: There's no Initializer to start loading.");
}

void LoadingGraphics::OnLoading(float, const std::string& message) {
    if (loadingText) loadingText->SetText(message);
}

void LoadingGraphics::OnLoadingFinished() {
    if (loadingText) GraphicTweenCases::DOFade(loadingText.get(), 0.0f, kFadeSeconds, 0.0f, true);
    // With no background there is no fade to wait for, so the object goes at once, text included.
    if (!backgroundImage) {
        engine::Destroy(gameObject());
        return;
    }
    // The fade holds a Ref, not a raw pointer, because the object may be destroyed during the 0.6
    // seconds.
    engine::Ref<engine::GameObject> screen(gameObject());
    UITweenCases::DOFade(backgroundImage.get(), 0.0f, kFadeSeconds, 0.0f, true)->OnComplete([screen] {
        if (screen) engine::Destroy(screen.get());
    });
}

void LoadingGraphics::SetShown(const engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace Corvane
