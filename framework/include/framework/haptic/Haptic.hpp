#pragma once
// The vibration service. Requests are dropped while the player has switched vibration off (the save
// object "haptic") or where the platform has no back end; otherwise the back end plays them.
#include <string>

#include "engine/core/Event.hpp"
#include "framework/haptic/BaseHapticWrapper.hpp"
#include "framework/haptic/HapticTypes.hpp"

namespace Corvane {

class Haptic {
public:
    static constexpr HapticData HAPTIC_LIGHT{0.05f, 0.0f};
    static constexpr HapticData HAPTIC_MEDIUM{0.08f, 0.4f};
    static constexpr HapticData HAPTIC_HARD{0.12f, 0.6f};
    static inline const HapticPattern PATTERN_LIGHT{"light", {HapticEvent{1.0f, 0.0f, 0.0f, 0.3f}}};

    // Reads the switch from the save object "haptic"; with a back end, starts it and registers
    // PATTERN_LIGHT, else logs the unsupported platform.
    static void Init();
    static void EnableVerboseLogging();

    static void Play(const HapticData& data);
    // Nothing while switched off, for a duration not above 0, or without a back end.
    static void Play(float duration, float intensity);
    static void Play(const HapticPattern& pattern);
    static void Play(const std::string& patternID);
    static void RegisterPattern(const HapticPattern& pattern);

    static bool IsActive();
    // Stores the switch, marks the save container as changed and raises StateChanged.
    static void SetIsActive(bool state);
    static engine::Event<bool>& StateChanged();

    static bool IsInitialized();
    static bool VerboseLogging();
    // The platform's back end, chosen on first use; null where there is none.
    static BaseHapticWrapper* Wrapper();

    // Forgets the back end, the switch and the listeners (tests, engine reset).
    static void Reset();
};

}  // namespace Corvane
