#pragma once
// Swaps a solid object for its fractured copy, blows the fragments away from a point, shrinks them
// away and can put everything back. Owned by a component; it stops its shrink when it goes.
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

class FracturedExplosion {
public:
    // One fragment and the pose it is restored to.
    struct FractureData {
        engine::Ref<engine::Transform> parent;  // the fragment
        engine::Ref<engine::Rigidbody> rb;
        engine::Vector3 localPos{0.0f};
        engine::Quaternion localRot{1, 0, 0, 0};
        engine::Vector3 localScale{1.0f};  // kept so a restore undoes the shrink
    };

    FracturedExplosion() = default;
    ~FracturedExplosion();
    FracturedExplosion(const FracturedExplosion&) = delete;
    FracturedExplosion& operator=(const FracturedExplosion&) = delete;

    // Records every child of the fractured object and shows the solid one.
    void Init();
    // Shows the fragments, pushes each away from `epicenterPosition` with `force` (an impulse), and after
    // `scaleDelay` shrinks them to nothing over `scaleDuration`; then calls `onExploded`.
    void Explode(engine::Vector3 epicenterPosition, SimpleCallback onExploded = {});
    // Every fragment back in its recorded pose, at rest; the solid object shown again.
    void Restore();

    engine::Ref<engine::GameObject> solidObject;
    engine::Ref<engine::GameObject> fracturedObject;
    float force = 5.0f;
    float scaleDuration = 0.5f;
    float scaleDelay = 1.0f;
    Ease::Type scaleEasing = Ease::Type::Linear;

    bool IsExploded() const { return isExploded_; }
    const std::vector<FractureData>& Fractures() const { return fractures_; }
    const TweenCasePtr& ExplodeTweenCase() const { return explodeTweenCase_; }

private:
    void Show(bool fractured);

    std::vector<FractureData> fractures_;
    TweenCasePtr explodeTweenCase_;
    bool isExploded_ = false;
};

}  // namespace Corvane
