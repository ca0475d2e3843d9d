/*
 * Runs single start-up modules through an Initializer and checks what each one leaves behind in
 * shared engine state. A test configures a module asset, RunAlone wakes an Initializer that holds
 * just that module, and the checks then read the Initializer's children, the loading mode or the
 * screen settings. Templates have to be registered before RunAlone, because the module looks for
 * its prefab while the Initializer wakes. The last test wakes nothing and looks at the registry of
 * module types.
 */
#include <string>

#include "StartupFixture.hpp"
#include "engine/core/Templates.hpp"
#include "framework/init/InitializerInitModule.hpp"
#include "framework/init/ScreenSettings.hpp"
#include "framework/init/SystemMessage.hpp"
#include "framework/loading/GameLoading.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;

namespace {

struct InitModulesTest : StartupTest {
    // An initializer whose list holds only `module`, woken as scene 0 would wake it.
    void RunAlone(InitModule* module) {
        // Waking is held back until this scope closes at the end of the function, so the
        // Initializer finds its list already set. Without the scope it could wake before
        // initSettings is assigned.
        engine::BuildScope scope;
        auto* initializer = GameObject::Create("Initializer")->AddComponent<Initializer>();
        initializer->initSettings = Settings({module});
    }
    // The two templates differ in the SystemMessage component, which decides whether the module
    // keeps the copy. The first names its object "built", so the later check for "Overlay" passes
    // only if the placed copy is renamed.
    static void RegisterOverlayTemplates() {
        engine::Templates::Register("Overlay", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("built", parent);
            go->AddComponent<SystemMessage>();
            return go;
        });
        engine::Templates::Register("Plain", [](engine::Transform* parent) { return GameObject::Create("plain", parent); });
    }
};

TEST_F(InitModulesTest, TheInitializerModulePlacesTheSystemMessageOverlayOnlyWhenItIsOne) {
    RegisterOverlayTemplates();
    struct Case {
        const char* prefab;
        // Null means the row expects no particular log line.
        const char* log;
        LogLevel level;
        bool overlay;
    };
    const Case cases[] = {
        {"", "The System Message prefab isn't linked. This may affect the user experience while playing your game.",
         LogLevel::Warning, false},
        {"Nowhere", "The System Message prefab isn't linked.", LogLevel::Warning, false},
        {"Plain", "The Linked System Message prefab doesn't have the SystemMessage component attached to it.",
         LogLevel::Error, false},
        {"Overlay", nullptr, LogLevel::Info, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        // Each row starts from an empty world and log, so an overlay or message from the row
        // before can't satisfy this one. The templates are registered again so that no row depends
        // on their outliving the reset.
        engine::Loop::Reset();
        engine::Log::Clear();
        RegisterOverlayTemplates();
        auto* module = AddAsset<InitializerInitModule>(std::string("init-") + c.prefab);
        module->systemMessagesPrefab = c.prefab;
        RunAlone(module);

        if (c.log) {
            EXPECT_TRUE(Log::Contains(c.log, c.level));
        }
        engine::Transform* host = Initializer::InitializerTransform();
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->childCount(), c.overlay ? 1 : 0);
        EXPECT_EQ(GameObject::Find("plain"), nullptr);  // a refused copy is gone at once
        EXPECT_EQ(SystemMessage::floatingMessage() != nullptr, c.overlay);
        if (c.overlay) {
            EXPECT_EQ(host->GetChild(0)->gameObject()->name(), "Overlay");
            // The overlay hangs under the Initializer, so it shares the persistent scene and
            // outlives scene loads.
            EXPECT_EQ(host->GetChild(0)->gameObject()->scene(), engine::SceneManager::persistentScene());
        }
    }
}

TEST_F(InitModulesTest, TheInitializerModuleSwitchesLoadingToManualControl) {
    auto* module = AddAsset<InitializerInitModule>("init");
    module->manualControlMode = true;
    RunAlone(module);
    EXPECT_TRUE(GameLoading::manualControlMode());
}

TEST_F(InitModulesTest, TheScreenModuleSetsOnlyTheSleepTimeOut) {
    InitModules::Register<ScreenSettings>("ScreenSettings");
    ASSERT_EQ(engine::AssetDatabase::LoadText(R"({"type": "ScreenSettings", "name": "screen",
        "setFrameRateAutomatically": true, "defaultFrameRate": "Rate90", "batterySaveFrameRate": "Rate30",
        "sleepTimeout": 45})",
                                              "screen.json"),
              1);
    engine::AssetDatabase::FinishLoading();
    auto* module = engine::AssetDatabase::Get<ScreenSettings>("screen");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->defaultFrameRate, AllowedFrameRates::Rate90);
    // The rate before the run is the expected rate after it. The asset asks for 90 and for
    // automatic setting, yet just its time-out of 45 may reach the engine.
    const int frameRate = engine::Application::targetFrameRate();

    RunAlone(module);
    EXPECT_EQ(engine::Screen::sleepTimeout(), 45);
    EXPECT_EQ(engine::Application::targetFrameRate(), frameRate);
}

TEST_F(InitModulesTest, ModuleTypesAreListedForEditingByTheirOrder) {
    // Registration runs in the reverse of the expected listing, so a registry that kept the order
    // of calls would fail.
    InitModules::Register<ScreenSettings>("ScreenSettings");
    InitModules::Register<TweenInitModule>("TweenInitModule");
    InitModules::Register<InitializerInitModule>("InitializerInitModule");
    InitModules::Register<TweenInitModule>("TweenInitModule");  // again: still one entry

    std::vector<std::string> paths;
    for (const auto& entry : InitModules::Registered()) {
        EXPECT_TRUE(engine::AssetDatabase::IsTypeRegistered(entry.assetType));
        paths.push_back(entry.attribute.Path);
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Initializer Settings", "Tween", "Screen Settings"}));
    EXPECT_TRUE(InitializerInitModule::Registration.Core);
    EXPECT_FALSE(ScreenSettings::Registration.Core);
}

}  // namespace
