#pragma once
// The arrival frame shown when a raid scene opens: it waits 0.5 s, fades out over 0.5 s and hides
// (scaled time).
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace engine::ui {
class CanvasGroup;
}

class TrophyUI : public engine::Component {
public:
    void Start() override;

    engine::Ref<engine::ui::CanvasGroup> GoMapFrame;

private:
    engine::Routine Arrival();
};
