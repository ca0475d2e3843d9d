/*
 * Makes the first Initializer that wakes the shared one, keeps it alive across scene loads and
 * starts the modules of its settings. The static getters read that shared state, and LoadGame
 * passes control on to GameLoading.
 */
#include "framework/init/Initializer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/init/ProjectInitSettings.hpp"
#include "framework/loading/GameLoading.hpp"

namespace Corvane {
namespace {

struct InitializerState {
    engine::Ref<Initializer> initializer;
    ProjectInitSettings* settings = nullptr;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Transform> transform;
};

InitializerState& S() {
    static InitializerState s;
    static const bool hooked = (engine::Loop::AddResetHook([] { Initializer::Reset(); }), true);
    (void)hooked;
    return s;
}

}  // namespace

void Initializer::Awake() {
    InitializerState& s = S();
    // While the first one lives, a later Initializer stops here and changes nothing.
    if (s.initializer) return;

    // The shared state is filled before the settings run, because modules read it:
    // InitializerInitModule asks for the transform.
    s.initializer = this;
    s.settings = initSettings;
    s.object = gameObject();
    s.transform = transform();

    // The event system reads the input devices itself, so there is no input module to add to its object.

    engine::DontDestroyOnLoad(gameObject());

    if (!initSettings) {
        engine::Log::Error("[Initializer]: Project Init Settings aren't linked! Start-up stopped.");
        return;
    }
    initSettings->Init(*this);
}

// True goes through the full scene load; false only runs the loading tasks and stays in the
// current scene. Neither passes a callback.
void Initializer::LoadGame(bool loadNextScene) {
    if (loadNextScene)
        GameLoading::LoadGameScene(nullptr);
    else
        GameLoading::SimpleLoad(nullptr);
}

Initializer* Initializer::initializer() { return S().initializer.get(); }
ProjectInitSettings* Initializer::InitSettings() { return S().settings; }
engine::GameObject* Initializer::InitializerGameObject() { return S().object.get(); }
engine::Transform* Initializer::InitializerTransform() { return S().transform.get(); }

// Assigning a fresh state leaves the reset hook in place, as that is a separate static.
void Initializer::Reset() { S() = InitializerState{}; }

}  // namespace Corvane
