#pragma once
// Sets the sizes of rects: layout groups and size fitters, widths first, then heights.

namespace engine::ui {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine::ui
