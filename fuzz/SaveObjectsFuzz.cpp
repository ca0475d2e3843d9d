// The framework's own save objects ("audio", "haptic", "currency:<n>", the one-value saves) read from
// untrusted record texts,
// as the save container restores them: a text that does not read gives defaults, never a crash, and
// what is read is a usable value (volumes of known types in 0..1).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.hpp"
#include "framework/audio/AudioSave.hpp"
#include "framework/currency/Currency.hpp"
#include "framework/haptic/HapticSave.hpp"
#include "framework/save/SavedDataContainer.hpp"
#include "framework/save/SimpleSaves.hpp"

namespace {

template <class T>
T Restore(const nlohmann::json& json) {
    T object;
    try {
        json.get_to(object);
    } catch (const nlohmann::json::exception&) {
        object = T{};
    }
    return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::Clear();
    std::string error;
    auto json = Corvane::save_detail::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!json) return 0;

    const auto audio = Restore<Corvane::AudioSave>(*json);
    for (const auto& v : audio.VolumeDatas) {
        if (int(v.AudioType) < 0 || int(v.AudioType) >= Corvane::kAudioTypeCount) __builtin_trap();
        if (!std::isfinite(v.Volume) || v.Volume < 0.0f || v.Volume > 1.0f) __builtin_trap();
    }
    (void)Restore<Corvane::HapticSave>(*json);
    (void)Restore<Corvane::Currency::Save>(*json);
    (void)Restore<Corvane::SimpleBoolSave>(*json);
    (void)Restore<Corvane::SimpleIntSave>(*json);
    (void)Restore<Corvane::SimpleLongSave>(*json);
    if (!std::isfinite(Restore<Corvane::SimpleFloatSave>(*json).Value())) __builtin_trap();
    (void)Restore<Corvane::SimpleStringSave>(*json);
    return 0;
}
