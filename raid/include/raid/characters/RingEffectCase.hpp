#pragma once
// One running ring effect: scale from 0.1 to its target size and colour along its gradient as it goes;
// at the end it takes the final size and colour and deactivates its ring, which goes back to the pool.
#include "engine/core/Gradient.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/tween/TweenCase.hpp"

class RingEffectCase final : public Corvane::TweenCase {
public:
    RingEffectCase(engine::GameObject* ring, float targetSize, engine::Gradient gradient);

    bool Validate() override;
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

    static int ScaleId();  // "_Scale"
    static int ColorId();  // "_Color"

private:
    void Apply(float t);

    engine::Ref<engine::GameObject> ringGameObject;
    engine::Ref<engine::MeshRenderer> ringMeshRenderer;
    engine::MaterialPropertyBlock materialPropertyBlock;
    float targetSize;
    engine::Gradient targetGradient;
};
