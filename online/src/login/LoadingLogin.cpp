/*
 * Ties the loading screen to the platform login. Install registers a hook that adds this component
 * to the screen's object and calls Begin, which initialises LoginManager, routes its OpenGameEvent
 * to the screen's OnLoad and wires both buttons. The login itself runs in LoginManager; IsLogin
 * here only asks whether an account exists, to show or hide the logout button.
 */
#include "online/login/LoadingLogin.hpp"

#include "core/MainThread.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdk/PlatformSdk.hpp"
#include "online/login/LoginManager.hpp"

void LoadingLogin::Install() {
    Corvane::LoadingGraphics::SetPlatformLogin([](Corvane::LoadingGraphics& screen) {
        screen.gameObject()->AddComponent<LoadingLogin>()->Begin(screen);
    });
}

void LoadingLogin::Begin(Corvane::LoadingGraphics& screen) {
    screen_ = &screen;
    LoginManager* login = LoginManager::instance();
    if (!login) {
        engine::Log::Error("[Loading]: Platform login is switched on, but there is no LoginManager.");
        return;
    }
    // Comes before the account query at the end of Begin, which talks to the SDK that Init sets
    // up.
    login->Init();
    engine::Ref<Corvane::LoadingGraphics> target(&screen);
    login->OpenGameEvent.Add(this, [target] {
        if (target) target->OnLoad();
    });
    if (screen.VossikButton)
        screen.VossikButton->onClick.Add(this, [] {
            if (LoginManager* manager = LoginManager::instance()) manager->IsLogin();
        });
    if (screen.LoginOutButton) screen.LoginOutButton->onClick.Add(this, [this] { LoginOut(); });
    IsLogin();
}

void LoadingLogin::IsLogin() {
    // The answer arrives later, so a weak reference is carried along and tested on the main thread
    // before the screen is touched.
    engine::Ref<LoadingLogin> self(this);
    engine::PlatformSdk::Instance().GetCurrentAccount([self](const engine::AccountResult& result) {
        online::OnMainThread([self, present = result.account.has_value()] {
            if (!self || !self->screen_ || !self->screen_->LoginOutButton) return;
            // Once loading has begun the login buttons stay down.
            const auto& login = self->screen_->VossikButton;
            const bool loginShown = login && login->gameObject()->activeSelf();
            self->screen_->LoginOutButton->gameObject()->SetActive(present && loginShown);
        });
    });
}

void LoadingLogin::LoginOut() {
    if (LoginManager* login = LoginManager::instance())
        login->Logout();
    else
        engine::PlatformSdk::Instance().Logout();
    // Asks again after the logout so that the button follows the new account state.
    IsLogin();
}
