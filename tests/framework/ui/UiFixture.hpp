#pragma once
// A fresh engine with a live tween engine and an 800x600 screen, plus a canvas root to hang pages on.
#include "EngineTest.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/Tween.hpp"

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::GameObject* host = engine::GameObject::Create("[Initializer]");
        host->AddComponent<Corvane::Tween>()->Init(300, 30, 10, false);
    }
    // A screen-space canvas root.
    static engine::GameObject* CanvasRoot(const char* name = "Canvas") {
        engine::GameObject* root = engine::ui::CreateUIObject(name);
        root->AddComponent<engine::ui::Canvas>();
        root->AddComponent<engine::ui::CanvasScaler>();
        return root;
    }
    static void Frames(int n) { engine::Loop::RunFrames(n); }
};
