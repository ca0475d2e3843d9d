#pragma once
// A fresh engine with what the controls stand on: the tween engine on a persistent object, an 800x600
// overlay canvas with a raycaster and an event system, and input helpers that run frames.
#include <vector>

#include "EngineTest.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/control/Control.hpp"

class ControlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        events->sendNavigationEvents = false;  // as the game's event system
        canvasObject = engine::ui::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
        engine::Loop::Frame();
    }

    // A rect with its lower-left corner at `min` on the canvas (or in `parent`), `size` big.
    engine::GameObject* Box(const char* name, engine::Vector2 min, engine::Vector2 size,
                            engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::ui::CreateUIObject(name, parent ? parent : canvasObject->transform());
        engine::ui::RectTransform* rt = engine::ui::RectOf(go);
        rt->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
        rt->SetPivot(engine::Vector2(0.0f));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(min);
        return go;
    }

    static void Frame() { engine::Loop::Frame(); }
    static void Frames(int n) { engine::Loop::RunFrames(n); }
    static void Press(engine::KeyCode key) {
        engine::Input::InjectKeyDown(key);
        Frame();
    }
    static void Release(engine::KeyCode key) {
        engine::Input::InjectKeyUp(key);
        Frame();
    }

    // Everything an event reported, in order.
    template <class T>
    struct Recorder {
        std::vector<T> seen;
        auto Handler() {
            return [this](T v) { seen.push_back(v); };
        }
    };

    engine::ui::EventSystem* events = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};
