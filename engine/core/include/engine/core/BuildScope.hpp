#pragma once
// Defers Awake and OnEnable of everything created inside it until the outermost scope closes, so that a
// builder can create a whole hierarchy and set fields before any component wakes (as a template or scene
// load does). Then Awake/OnEnable run in execution order, creation order within one order.

namespace engine {

class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
