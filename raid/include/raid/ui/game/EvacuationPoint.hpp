#pragma once
// An evacuation zone: a trigger volume the player holds for EvacuationTime seconds (scaled time) to end
// the raid as evacuated. Leaving starts the hold again from zero. Each zone works once: it disables its
// volume when it opens the end. The hold does not run while the raid is paused, while the player is
// dead or once a raid end is on screen. The HUD's evacuation bar shows the hold.
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Collider;
}
namespace engine::ui {
class Text;
}

class EvacuationPoint : public engine::Component {
public:
    static constexpr float DefaultEvacuationTime = 5.0f;

    void Awake() override;  // finds its volume; a time of 0 or less is a data error (the default is used)
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    float EvacuationTime = DefaultEvacuationTime;
    engine::Ref<engine::Collider> _Collider;
    int TriggerIndex = 0;
    float nowtime = 0.0f;
    // The zone's own label on the ground: its name, or the seconds left while it is held (editor; optional).
    engine::Ref<engine::ui::Text> CountdownText;

private:
    void ShowCountdown();
};
