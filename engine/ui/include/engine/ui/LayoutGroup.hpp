#pragma once
// Layout groups place and size their active children (those not ignoring layout) inside their padding;
// children are anchored to the group's top-left. They also report the size their children need.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/ILayoutController.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/LayoutUtility.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/TextLayout.hpp"

namespace engine::ui {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return total_[0][0]; }
    float preferredWidth() const override { return total_[0][1]; }
    float flexibleWidth() const override { return total_[0][2]; }
    float minHeight() const override { return total_[1][0]; }
    float preferredHeight() const override { return total_[1][1]; }
    float flexibleHeight() const override { return total_[1][2]; }

protected:
    std::vector<RectTransform*> Children() const;
    // Places `child` along `axis` at `pos` from the group's leading edge (left or top) with `size`.
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;  // keeps its size
    float AlignmentOnAxis(int axis) const;
    // Where a block `required` long starts inside the padding, by alignment.
    float StartOffset(int axis, float required) const;
    void SetTotals(int axis, float min, float preferred, float flexible) {
        total_[axis][0] = min;
        total_[axis][1] = preferred;
        total_[axis][2] = flexible;
    }

private:
    float total_[2][3] = {{0, 0, -1}, {0, 0, -1}};
};

// Rebuilds layout below `root` now (the layout pass does this every frame for every canvas).
void ForceRebuildLayoutImmediate(RectTransform* root);

}  // namespace engine::ui
