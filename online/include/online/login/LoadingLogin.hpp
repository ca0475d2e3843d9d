#pragma once
// The platform login in front of the start scene's loading: installed into the loading screen's hook, it
// initialises the platform through LoginManager, binds the login and log-out buttons, shows the log-out
// button while an account is on the device, and starts loading the camp once compliance lets the player
// in. Without a LoginManager it logs, and nothing loads.
#include "engine/core/Component.hpp"
#include "framework/loading/LoadingGraphics.hpp"

class LoadingLogin final : public engine::Component {
public:
    // Puts the platform login into every loading screen with `IsVossik` set.
    static void Install();

    // The screen's own account check: the log-out button shows while there is an account.
    void IsLogin();
    void LoginOut();

private:
    void Begin(Corvane::LoadingGraphics& screen);
    engine::Ref<Corvane::LoadingGraphics> screen_;
};
