#pragma once
// Places rects one way on a wide screen and another on a tall one, so a screen reads on a phone held
// either way. Applied when the component starts and whenever the screen turns.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

class OrientationLayout : public engine::Component {
public:
    struct Placement {
        engine::Vector2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
        engine::Vector2 anchoredPosition{0.0f}, sizeDelta{100.0f};
    };
    struct Entry {
        engine::Ref<engine::ui::RectTransform> rect;
        Placement wide, tall;
    };

    void Start() override;
    void LateUpdate() override;

    void Add(engine::ui::RectTransform* rect, const Placement& wide, const Placement& tall);
    static bool IsWide();  // the screen is at least as wide as it is tall

    std::vector<Entry> entries;

private:
    void Apply(bool wide);
    int applied_ = -1;  // -1 none yet, else 1 wide and 0 tall
};
