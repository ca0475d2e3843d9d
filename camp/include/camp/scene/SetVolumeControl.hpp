#pragma once
// The volume slider: the master attenuation of the mixer in decibels (0 loudest, -80 silent), kept under
// "Volume". The icon shows loud, medium or silent.
#include <array>

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"

class SetVolumeControl : public engine::Component {
public:
    static constexpr const char* Key = "Volume";
    static constexpr const char* MixerParameter = "volume";
    static constexpr float SilentDb = -80.0f;
    static constexpr float LoudestDb = 0.0f;

    // --- hooks
    void Start() override;  // the stored value to the slider and the mixer, then the listener

    // --- operations
    void onValueChanged(float value);  // mixer, icon, stored
    void SetvolumeImage(float value);

    // The stored volume as the slider takes it: within silent..loudest, the default for no number.
    static float ReadStoredVolume();
    static float ToSliderRange(float stored);

    // --- editor fields
    engine::AudioMixer* mixer = nullptr;
    engine::Ref<engine::ui::Slider> volumeSlider;
    engine::Ref<engine::ui::Image> volumeImage;
    std::array<engine::Ref<engine::ui::Sprite>, 3> volumeSprites;  // loud, medium, silent
};
