#pragma once
// The fly-in cloud of currency icons: a burst of elements appears at a start rectangle, scatters within
// the case's radius, then flies into the target, which pops as each one lands. Cases are registered by
// name (keyed by the name hash), each with a pool of its element template named "FloatingCloud_" + name.
// The page controller holds the cloud: its `InitPages` registers the cases, its destruction clears them.
// All motion runs in unscaled time. The animation's stand-in target ("Fake Target") is destroyed when the
// animation ends or is cleared; elements still out go back to their pool first.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/core/Callbacks.hpp"

namespace engine::ui {
class RectTransform;
}

namespace Corvane {

class Pool;

inline constexpr float kDefaultCloudRadius = 200.0f;

// A case to register, from an icon when it has no element template of its own.
struct FloatingCloudSettings {
    std::string name;
    float cloudRadius = kDefaultCloudRadius;
    engine::ObjectTemplate prefab;  // used when set, else an image of `sprite` at 100 x 100 units
    engine::Ref<engine::ui::Sprite> sprite;
    engine::AudioClipPtr appearAudioClip;
    engine::AudioClipPtr collectAudioClip;
};

class FloatingCloud {
public:
    static constexpr float DEFAULT_RADIUS = kDefaultCloudRadius;

    // One registered case.
    struct Data {
        std::string name;
        engine::ObjectTemplate prefab;  // the element: a UI object with an image on its root
        engine::AudioClipPtr appearAudioClip;
        engine::AudioClipPtr collectAudioClip;
        float cloudRadius = DEFAULT_RADIUS;
        std::shared_ptr<Pool> pool;  // made on registration
    };
    // Plays a sound at a volume and pitch (the audio service sets it when it starts; silent before).
    using SoundPlayer = std::function<void(const engine::AudioClipPtr& clip, float volume, float pitch)>;
    // The cases of the currencies that go into the cloud (the currency service sets it when it starts).
    using CurrencyCases = std::function<std::vector<FloatingCloudSettings>()>;

    class Animation;

    // Registers the configured cases, then those of the currencies.
    void Init();

    static void RegisterCase(const FloatingCloudSettings& settings);
    static void RegisterCase(Data data);
    // An unregistered name or hash is logged and nothing happens.
    static void SpawnCurrency(std::string_view name, engine::ui::RectTransform* rectTransform,
                              engine::ui::RectTransform* targetTransform, int elementsAmount,
                              SimpleCallback onCurrencyHittedTarget = {});
    static void SpawnCurrency(int32_t hash, engine::ui::RectTransform* rectTransform,
                              engine::ui::RectTransform* targetTransform, int elementsAmount,
                              SimpleCallback onCurrencyHittedTarget = {});
    // Stops and forgets the running animations.
    static void Unload();
    // Unload, then destroys every case's pool and forgets the cases.
    static void Clear();

    static bool IsRegistered(std::string_view name);
    static size_t ActiveCount();

    static void SetSoundPlayer(SoundPlayer player);
    static void SetCurrencyCases(CurrencyCases source);

    static void Reset();

    // Editor field.
    std::vector<Data> floatingCloudCases;
};

}  // namespace Corvane
