#pragma once
// A game screen under whatever the device puts over it: an event system and one button over the whole
// window, counting its presses. For tests of screens that must take the presses meant for the game.
#include "engine/input/Input.hpp"
#include "engine/ui/UI.hpp"

struct GameBeneath {
    engine::Ref<engine::ui::Button> button;
    int presses = 0;

    // Builds it in the active scene (call after the engine reset, before the first frame).
    void Build() {
        using namespace engine;
        Screen::SetSize(1080, 1920);
        GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        GameObject* canvas = ui::CreateUIObject("Game Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        GameObject* go = ui::CreateUIObject("Game Button", canvas->transform());
        ui::RectOf(go)->StretchToParent();
        go->AddComponent<ui::Image>();
        button = go->AddComponent<ui::Button>();
        button->onClick.Add([this] { ++presses; });
    }
    // A finger down and up at a point given as fractions of the window (0,0 bottom left).
    static void Tap(float x, float y) {
        using namespace engine;
        const Vector2 p(x * float(Screen::width()), y * float(Screen::height()));
        Input::InjectTouchDown(0, p);
        Loop::Frame();
        Input::InjectTouchUp(0, p);
        Loop::Frame();
    }
};
