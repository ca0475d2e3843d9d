#pragma once
// The scene's pools: registered when the scene starts (before ordinary components wake), cleared and
// unregistered when the scene ends.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "framework/pool/Pool.hpp"

namespace Corvane {

class PoolSceneHolder final : public engine::Component {
public:
    static constexpr int ExecutionOrder = -5;

    void Awake() override;
    void OnDestroy() override;

    std::vector<std::unique_ptr<Pool>> pools;  // editor-filled
};

}  // namespace Corvane
