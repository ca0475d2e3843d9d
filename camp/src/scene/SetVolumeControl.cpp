/*
 * Carries a volume in decibels between storage, the slider, the audio mixer and the icon. Start
 * reads the stored value, brings it into range and applies it before listening to the slider; from
 * then on a slider change goes to the mixer and icon and is saved.
 */
#include "camp/scene/SetVolumeControl.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/storage/KeyValueSave.hpp"

float SetVolumeControl::ReadStoredVolume() {
    if (!engine::KeyValueSave::HasKey(Key)) return LoudestDb;
    return ToSliderRange(engine::KeyValueSave::Load<float>(Key, LoudestDb));
}

float SetVolumeControl::ToSliderRange(float stored) {
    // NaN compares false with both bounds, so clamp would let it through.
    if (std::isnan(stored)) {
        engine::Log::Warning("[Volume] The stored volume is not a number; using 0 dB.");
        return LoudestDb;
    }
    // A stored 6 becomes 0, and -100 becomes -80.
    const float kept = std::clamp(stored, SilentDb, LoudestDb);
    if (kept != stored)
        engine::Log::Warning("[Volume] The stored volume " + std::to_string(stored) + " dB is outside " +
                             std::to_string(SilentDb) + ".." + std::to_string(LoudestDb) + " dB; using " +
                             std::to_string(kept) + " dB.");
    return kept;
}

void SetVolumeControl::Start() {
    const float value = ReadStoredVolume();
    engine::ui::Slider* slider = volumeSlider.get();
    // Without notification, and with the listener added last, loading does not save the value
    // again.
    if (slider) slider->SetValueWithoutNotify(value);
    // Read back, so the mixer and icon follow what the slider really holds.
    const float shown = slider ? slider->value() : value;
    if (mixer) mixer->SetFloat(MixerParameter, shown);
    SetvolumeImage(shown);
    if (slider) slider->onValueChanged.Add(this, [this](float v) { onValueChanged(v); });
}

void SetVolumeControl::onValueChanged(float value) {
    if (mixer) mixer->SetFloat(MixerParameter, value);
    SetvolumeImage(value);
    engine::KeyValueSave::Save(Key, value);
}

void SetVolumeControl::SetvolumeImage(float value) {
    engine::ui::Image* image = volumeImage.get();
    if (!image) return;
    // Between -80 and -40 the icon keeps whatever it showed.
    if (value >= -20.0f)
        image->sprite = volumeSprites[0];
    else if (value >= -40.0f)
        image->sprite = volumeSprites[1];
    else if (value == SilentDb)
        image->sprite = volumeSprites[2];
}
