#pragma once
// Sparkles over a menu element: every 0.2 to 0.5 s a spark pops up at a free spark position, grows and
// shrinks away. Its sparks come from the pool "UI Spark", made when it first becomes active and
// destroyed with it.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/pool/Pool.hpp"

class SparksUIAnimation : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    // Nothing without spark positions.
    void StartAnimation();
    void StopAnimation();

    bool IsAnimating() const { return isAnimating; }

    // Editor fields.
    engine::ObjectTemplate sparkPrefab;
    std::vector<engine::Ref<engine::ui::RectTransform>> sparkPositions;

private:
    engine::Routine Sparks();
    void EnsurePool();

    std::unique_ptr<Corvane::Pool> sparkPool;
    engine::RoutineHandle sparksCoroutine{};
    bool isAnimating = false;
};
