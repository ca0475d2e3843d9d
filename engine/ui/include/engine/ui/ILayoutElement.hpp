#pragma once
// What layout asks of an object: its minimum, preferred and flexible sizes. Images, texts and layout groups
// answer; a LayoutElement overrides them (values below 0 mean "no say"). Controllers (layout groups,
// size fitters) then set sizes: all widths first, then all heights, so a text's height can follow its width.

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
