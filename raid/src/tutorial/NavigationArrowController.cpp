/*
 * Owns the running guide arrows and the pool their objects come from, in one shared state. Init
 * makes the pool, RegisterLineArrow wraps a pooled object in a case and lists it, and LateUpdate
 * drives the listed cases until each reports its target reached. Init has to come before the first
 * registration; without a pool, registering logs a warning and returns null.
 */
#include "raid/tutorial/NavigationArrowController.hpp"

#include "engine/core/Log.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    std::vector<std::shared_ptr<BaseNavigationArrowCase>> activeArrows;
    std::unique_ptr<Corvane::Pool> lineArrowPool;
};

State& S() { return ServiceState<State>(); }

void DropPool(State& s) {
    if (s.lineArrowPool) Corvane::PoolManager::DestroyPool(s.lineArrowPool.get());
    s.lineArrowPool.reset();
}

}  // namespace

void NavigationArrowController::Init() {
    State& s = S();
    // The cases go before the pool, because they work on its objects.
    s.activeArrows.clear();
    DropPool(s);
    s.lineArrowPool = std::make_unique<Corvane::Pool>(lineArrowPrefab, "Line Navigation Arrow");
}

std::shared_ptr<LineNavigationArrowCase> NavigationArrowController::RegisterLineArrow(engine::Transform* parent,
                                                                                     engine::Vector3 target) {
    State& s = S();
    engine::GameObject* arrow = s.lineArrowPool ? s.lineArrowPool->GetPooledObject() : nullptr;
    if (!arrow) {
        engine::Log::Warning("[Tutorial] No line arrow to show: the arrow pool was never made");
        return nullptr;
    }
    auto arrowCase = std::make_shared<LineNavigationArrowCase>(arrow, parent, target);
    // The list and the caller share ownership, so the case can outlive its entry in the list.
    s.activeArrows.push_back(arrowCase);
    return arrowCase;
}

void NavigationArrowController::LateUpdate() {
    auto& arrows = S().activeArrows;
    for (size_t i = 0; i < arrows.size();) {
        BaseNavigationArrowCase& arrow = *arrows[i];
        // A fixed arrow follows a transform: its target is updated before the arrow turns, so the
        // turn uses this frame's position.
        if (arrow.IsArrowFixed())
            if (engine::Transform* target = arrow.FixedTargetTransform()) arrow.UpdateTargetPosition(target->position());
        arrow.LateUpdate();
        // After an erase the next case slides into index i, so i stays.
        if (arrow.IsTargetReached())
            arrows.erase(arrows.begin() + long(i));
        else
            ++i;
    }
}

void NavigationArrowController::Unload() {
    State& s = S();
    s.activeArrows.clear();
    DropPool(s);
}

int NavigationArrowController::ActiveArrowsCount() { return int(S().activeArrows.size()); }
