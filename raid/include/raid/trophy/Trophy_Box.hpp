#pragma once
// A crate with a lid: the lid stands open once the crate was opened, the crate is outlined while the
// finder offers it, and its sound plays on the first opening only.
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/Outline.hpp"
#include "raid/trophy/Trophy.hpp"

class Trophy_Box : public Trophy {
public:
    void OnOpen() override;  // and the lid at (OpenAngle, 0, 0) degrees, at once
    void OnFirstOpen() override;
    void OnClose() override;
    void OnSelect() override;
    void OnCancelSelect() override;

    // --- editor fields
    engine::Ref<engine::Outline> _BoxOutlinable;
    float OpenAngle = -138.0f;
    engine::Ref<engine::Transform> BoxCap;
    engine::AudioClipPtr OpenAudio;
};
