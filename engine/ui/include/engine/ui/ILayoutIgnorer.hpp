#pragma once
// Lets an object stand out of its parent's layout group.

namespace engine::ui {

// Marks an object as driven by its parent's layout group: such objects get their size and position set.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
