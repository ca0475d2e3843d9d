#pragma once
// What the horizontal and vertical layout groups share: spacing, child alignment and
// which child sizes they control or expand.
#include "engine/ui/LayoutGroup.hpp"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

private:
    // A child's min, preferred and flexible size along `axis`, as this group sees it.
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
};

}  // namespace engine::ui
