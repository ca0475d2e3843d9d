#pragma once
// The start-up component of scene 0. It runs before every other component, keeps its object across scene
// loads and runs the module list that creates the framework's services. The first live copy wins: a
// second one (a later scene that holds one too) stays inert.
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/EventSystem.hpp"

namespace Corvane {

class ProjectInitSettings;

class Initializer final : public engine::Component {
public:
    static constexpr int ExecutionOrder = -999;

    void Awake() override;

    // Called by the loading screen: true loads the next scene behind it, false only runs the loading
    // tasks.
    void LoadGame(bool loadNextScene);

    // Editor fields.
    ProjectInitSettings* initSettings = nullptr;
    engine::Ref<engine::ui::EventSystem> eventSystem;  // may be empty
    engine::DataLibrary* MainData = nullptr;           // loading waits until it is initialised

    // The live initializer, its module list, and its object and transform (the parent of whatever must
    // survive scene loads). Null before start-up.
    static Initializer* initializer();
    static ProjectInitSettings* InitSettings();
    static engine::GameObject* InitializerGameObject();
    static engine::Transform* InitializerTransform();

    static void Reset();
};

}  // namespace Corvane
