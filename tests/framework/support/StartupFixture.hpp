#pragma once
// A fresh engine with what start-up leaves behind: an initializer in scene 0 whose module list holds the
// tween module, an item library, and a build list of scene 0 and a scene 1 that records its loads.
// Canvas helpers build small screens at 800x600.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UI.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/init/ProjectInitSettings.hpp"
#include "framework/tween/TweenInitModule.hpp"

class StartupTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::Screen::SetSize(800, 600);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::Clear();
    }

    template <class T>
    T* AddAsset(const std::string& name) {
        auto asset = std::make_unique<T>();
        asset->SetIdentity("test", name);
        return static_cast<T*>(engine::AssetDatabase::Add(std::move(asset)));
    }
    // A module list over these modules (null entries stay empty).
    Corvane::ProjectInitSettings* Settings(const std::vector<Corvane::InitModule*>& modules) {
        auto* settings = AddAsset<Corvane::ProjectInitSettings>("settings");
        for (Corvane::InitModule* m : modules) settings->modules.emplace_back(m);
        return settings;
    }
    engine::DataLibrary* Library(bool initialized) {
        auto* library = AddAsset<engine::DataLibrary>("MainData");
        library->SetInitialized(initialized);
        return library;
    }

    // Scene 0 holds an initializer running `settings` (the tween module when null); scene 1 counts loads.
    void BuildList(Corvane::ProjectInitSettings* settings = nullptr, bool withSceneOne = true) {
        if (!settings) settings = Settings({AddAsset<Corvane::TweenInitModule>("tween")});
        library = library ? library : Library(true);
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::AddToBuildList("Start", [this, settings](engine::Scene&) {
            auto* initializer = engine::GameObject::Create("Initializer")->AddComponent<Corvane::Initializer>();
            initializer->initSettings = settings;
            initializer->MainData = library;
            for (auto& extra : sceneZeroExtras) extra();
        });
        if (withSceneOne)
            engine::SceneManager::AddToBuildList("Next", [this](engine::Scene&) {
                ++sceneOneLoads;
                sceneOneLoadedAt = engine::Time::realtimeSinceStartup();
            });
    }
    // Loads scene 0 and runs the frame in which it is built.
    void StartSceneZero() {
        engine::SceneManager::LoadScene(0);
        engine::Loop::Frame();
    }

    static engine::GameObject* UiCanvas(const char* name) {
        engine::GameObject* go = engine::ui::CreateUIObject(name);
        go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::GraphicRaycaster>();
        return go;
    }
    // A rect centred at `center` in canvas units (the canvas is the 800x600 screen).
    static engine::GameObject* Box(const char* name, engine::Transform* parent, engine::Vector2 center,
                                   engine::Vector2 size) {
        engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
        engine::ui::RectTransform* rt = engine::ui::RectOf(go);
        rt->SetAnchors(engine::Vector2(0.0f), engine::Vector2(0.0f));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return go;
    }
    static void Click(engine::Vector2 p) {
        engine::Input::InjectMouseMove(p);
        engine::Input::InjectMouseDown(engine::MouseButton::Left, p);
        engine::Loop::Frame();
        engine::Input::InjectMouseUp(engine::MouseButton::Left, p);
        engine::Loop::Frame();
    }
    // Runs frames until `seconds` of real time have gone by.
    static void RunRealSeconds(double seconds) { engine::Loop::RunSeconds(seconds); }
    static float Now() { return engine::Time::realtimeSinceStartup(); }

    engine::DataLibrary* library = nullptr;
    std::vector<std::function<void()>> sceneZeroExtras;
    int sceneOneLoads = 0;
    float sceneOneLoadedAt = -1.0f;
};
