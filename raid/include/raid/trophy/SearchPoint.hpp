#pragma once
// One screen marker of the finder: it sits at the screen point of its target (a container or a door) as
// the main camera sees it, and switches itself off once it has no target.
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

class SearchPoint : public engine::Component {
public:
    // Places the marker; called every frame for each active marker by its panel.
    void OnRefresh();

    engine::Ref<engine::ui::Image> _Image;
    engine::Ref<engine::ui::RectTransform> _RectTransform;
    engine::Ref<engine::Transform> Target;  // none: the marker is free
};
