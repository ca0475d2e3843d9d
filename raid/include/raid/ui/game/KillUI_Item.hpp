#pragma once
// One entry of the HUD's kill feed: an icon that drops into place and a title that fades, tinted by the
// killed enemy's tier. Its animation runs in scaled time; a new Play replaces a running one.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

class KillUI_Item : public engine::Component {
public:
    static constexpr float IconStartY = 50.0f;
    static constexpr float IconSpeed = 300.0f;  // units per second the icon drops

    void Play(engine::Color color);

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> Title;
    engine::Ref<engine::ui::RectTransform> IconTransform;

private:
    engine::Routine Animation();
    engine::RoutineHandle animation_;
};
