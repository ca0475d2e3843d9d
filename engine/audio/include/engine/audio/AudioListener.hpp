#pragma once
// The ears of the scene. The mixer hears the world from the first active, enabled listener; with none,
// placed sounds are heard from the world origin.
#include "engine/core/Component.hpp"

namespace engine {

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;

    static AudioListener* current();
};

}  // namespace engine
