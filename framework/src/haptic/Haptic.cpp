/*
 * Routes haptic requests to the wrapper for the current platform, which is made on first need;
 * where there is none, requests do nothing. Both playing paths first check the on/off switch,
 * which Init loads from the save and SetIsActive writes back. All of it sits in one static state
 * that Reset returns to its defaults.
 */
#include "framework/haptic/Haptic.hpp"

#include <memory>

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/haptic/AndroidHapticWrapper.hpp"
#include "framework/haptic/HapticSave.hpp"
#include "framework/save/SaveController.hpp"

namespace Corvane {
namespace {

struct State {
    std::unique_ptr<BaseHapticWrapper> wrapper;
    // Tells "not decided yet" from "decided, but no wrapper here", so the platform is checked once
    // until the next Reset.
    bool wrapperChosen = false;
    std::shared_ptr<HapticSave> save;
    bool isActive = true;
    bool initialized = false;
    bool verbose = false;
    engine::Event<bool> stateChanged;
};

State& S() {
    static State s;
    // The static initializer runs once, so the reset hook is added a single time however often the
    // state is read.
    static bool hooked = [] {
        engine::Loop::AddResetHook([] { Haptic::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

void Verbose(const std::string& message) {
    if (S().verbose) engine::Log::Info("[Haptic]: " + message);
}

}  // namespace

BaseHapticWrapper* Haptic::Wrapper() {
    State& s = S();
    if (!s.wrapperChosen) {
        s.wrapperChosen = true;
        if (engine::Application::platform() == engine::RuntimePlatform::Android)
            s.wrapper = std::make_unique<AndroidHapticWrapper>();
    }
    return s.wrapper.get();
}

void Haptic::Init() {
    State& s = S();
    s.save = SaveController::GetSaveObject<HapticSave>(HapticSave::kSaveName);
    // Without a save object the switch keeps its current value.
    if (s.save) s.isActive = s.save->IsActive;
    if (BaseHapticWrapper* wrapper = Wrapper()) {
        s.initialized = true;
        // The wrapper's Init clears its patterns, so registering comes second. Patterns registered
        // before Haptic::Init are lost for the same reason.
        wrapper->Init();
        wrapper->RegisterPattern(PATTERN_LIGHT);
    } else {
        engine::Log::Warning("[Haptic]: Unsupported platform");
    }
}

void Haptic::EnableVerboseLogging() { S().verbose = true; }

void Haptic::Play(const HapticData& data) { Play(data.Duration, data.Intensity); }

void Haptic::Play(float duration, float intensity) {
    // Written as a negation so that NaN is turned away along with zero and negative durations.
    if (!S().isActive || !(duration > 0.0f)) return;
    if (BaseHapticWrapper* wrapper = Wrapper()) wrapper->Play(duration, intensity);
}

void Haptic::Play(const HapticPattern& pattern) { Play(pattern.ID); }

void Haptic::Play(const std::string& patternID) {
    if (!S().isActive) return;
    if (BaseHapticWrapper* wrapper = Wrapper()) wrapper->Play(patternID);
}

void Haptic::RegisterPattern(const HapticPattern& pattern) {
    if (BaseHapticWrapper* wrapper = Wrapper()) wrapper->RegisterPattern(pattern);
}

bool Haptic::IsActive() { return S().isActive; }

void Haptic::SetIsActive(bool state) {
    State& s = S();
    s.isActive = state;
    if (s.save) s.save->IsActive = state;
    SaveController::MarkAsSaveIsRequired();
    Verbose(std::string("Haptic state changed: ") + (state ? "Active" : "Disabled"));
    // Comes last, so a listener that asks IsActive gets the new value. It fires even when the
    // value hasn't changed.
    s.stateChanged.Invoke(state);
}

engine::Event<bool>& Haptic::StateChanged() { return S().stateChanged; }
bool Haptic::IsInitialized() { return S().initialized; }
bool Haptic::VerboseLogging() { return S().verbose; }

void Haptic::Reset() {
    State& s = S();
    s.wrapper.reset();
    s.wrapperChosen = false;
    s.save.reset();
    s.isActive = true;
    s.initialized = false;
    s.verbose = false;
    // Listeners are dropped too and have to subscribe again after a reset.
    s.stateChanged.Clear();
}

}  // namespace Corvane
