#pragma once
// The tutorial's ground arrows: a pool of line arrows ("Line Navigation Arrow") and the arrows in use,
// updated every late frame (a fixed arrow first takes its target's position). An arrow whose target
// is reached, or that was disabled and has faded out, leaves the list.
#include <memory>
#include <vector>

#include "engine/core/Templates.hpp"
#include "raid/tutorial/LineNavigationArrowCase.hpp"

class NavigationArrowController {
public:
    // Makes the pool of `lineArrowPrefab` and empties the list.
    void Init();
    // A line arrow from `parentTransform` toward `targetPosition`; null (logged) before Init.
    static std::shared_ptr<LineNavigationArrowCase> RegisterLineArrow(engine::Transform* parentTransform,
                                                                      engine::Vector3 targetPosition);
    static void LateUpdate();
    // Empties the list and destroys the pool.
    static void Unload();

    static int ActiveArrowsCount();

    engine::ObjectTemplate lineArrowPrefab;  // editor: its root carries a LineRenderer
};
