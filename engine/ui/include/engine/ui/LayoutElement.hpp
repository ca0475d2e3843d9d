#pragma once
// A component that overrides what layout reads off its object: minimum, preferred and flexible sizes
// (values below 0 mean "no say"), its priority, and whether it stands out of its parent's layout.
#include "engine/core/Component.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/ILayoutIgnorer.hpp"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority = 1;

    bool ignoreLayout() const override { return ignoreLayout_; }
    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine::ui
