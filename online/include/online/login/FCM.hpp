#pragma once
// The compliance panel, opened when the platform refuses the player for their age: the game pauses under
// it; the player may switch account (back to the start scene, logged out) or quit. It lives under the
// account holder for the whole run.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"

class FCM final : public engine::Component {
public:
    void Awake() override;  // input blocking off, buttons bound, panel hidden

    void Open();   // time scale 0, input blocked, panel shown, SaveGameEvent
    void Close();  // time scale 1, input free, SaveGameEvent's listeners dropped, panel hidden
    void 切换账号();
    void 退出游戏();

    std::string SceneName;  // the scene to return to when switching account
    engine::Ref<engine::ui::CanvasGroup> FarmCanvasGroup;
    engine::Ref<engine::ui::Button> 切换账号Button;
    engine::Ref<engine::ui::Button> 退出游戏Button;
    engine::Event<> SaveGameEvent;

private:
    engine::Routine Switching();
};
