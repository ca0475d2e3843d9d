/*
 * Shows a guide line that starts at a moving parent, points at a target and fades through the
 * _Alpha value of a property block. The constructor shapes the line and fades it from 0 to 0.5,
 * LateUpdate keeps it on the parent and turned to the target, and the zone callbacks fade it out
 * and in. DisableArrow runs a last fade whose completion deactivates the object and marks the
 * target as reached.
 */
#include "raid/tutorial/LineNavigationArrowCase.hpp"

#include "engine/render/Shader.hpp"
#include "framework/tween/RendererTweenCases.hpp"
#include "raid/tutorial/DistanceToggle.hpp"

int LineNavigationArrowCase::MATERIAL_ALPHA_HASH() {
    static const int id = engine::Shader::PropertyToID("_Alpha");
    return id;
}

LineNavigationArrowCase::LineNavigationArrowCase(engine::GameObject* arrowObject, engine::Transform* parent,
                                                 engine::Vector3 target)
    : BaseNavigationArrowCase(arrowObject, parent, target) {
    engine::Transform* arrow = arrowTransform.get();
    if (!arrow) return;
    // A zero direction gives no heading, so the arrow keeps the rotation it had.
    if (engine::Vector3 d = FlatDirectionFrom(arrow->position()); d != engine::Vector3(0.0f))
        arrow->SetRotation(engine::math::LookRotation(d));
    arrowLineRenderer = arrow->gameObject()->GetComponent<engine::LineRenderer>();
    const float distance = parent ? engine::math::Distance(parent->position(), target) : 0.0f;
    linePositions[0] = engine::Vector3(0.0f);
    // The length is set once here, from the distance at creation: 10 units away puts the end at z
    // = 8.
    linePositions[1] = engine::Vector3(0.0f, 0.0f, distance - 2.0f);
    if (engine::LineRenderer* line = arrowLineRenderer.get()) {
        line->SetPositions({linePositions[0], linePositions[1]});
        // Alpha starts at 0 on the renderer because FadeTo reads the block back from there.
        arrowPropertyBlock.SetFloat(MATERIAL_ALPHA_HASH(), 0.0f);
        line->SetPropertyBlock(arrowPropertyBlock);
    }
    FadeTo(0.5f);
}

LineNavigationArrowCase::~LineNavigationArrowCase() {
    if (fadeTweenCase) fadeTweenCase->Kill();
}

void LineNavigationArrowCase::FadeTo(float alpha, Corvane::SimpleCallback onComplete) {
    if (fadeTweenCase) fadeTweenCase->Kill();
    engine::LineRenderer* line = arrowLineRenderer.get();
    if (!line) {
        // Without a line there is nothing to fade, yet the callback still runs so that
        // DisableArrow can finish.
        if (onComplete) onComplete();
        return;
    }
    line->GetPropertyBlock(arrowPropertyBlock);
    fadeTweenCase = Corvane::RendererTweenCases::DOPropertyBlockFloat(line, MATERIAL_ALPHA_HASH(), arrowPropertyBlock,
                                                                      alpha, 0.4f);
    if (onComplete) fadeTweenCase->OnComplete(std::move(onComplete));
}

float LineNavigationArrowCase::Alpha() const {
    engine::LineRenderer* line = arrowLineRenderer.get();
    if (!line) return 0.0f;
    // A local block leaves arrowPropertyBlock, which a fade may be using, untouched.
    engine::MaterialPropertyBlock block;
    line->GetPropertyBlock(block);
    return block.GetFloat(MATERIAL_ALPHA_HASH());
}

void LineNavigationArrowCase::LateUpdate() {
    engine::Transform* arrow = arrowTransform.get();
    engine::Transform* parent = parentTransform.get();
    if (!arrow || !parent) return;
    arrow->SetPosition(parent->position());
    if (engine::Vector3 d = FlatDirectionFrom(arrow->position()); d != engine::Vector3(0.0f))
        arrow->SetRotation(engine::math::LookRotation(d));
}

void LineNavigationArrowCase::DisableArrow() {
    isVisible = false;
    DistanceToggle::RemoveObject(this);
    engine::Ref<engine::Transform> arrow = arrowTransform;
    // Faded out, the arrow is done: its object goes back to the pool and the case leaves the list, so a
    // later arrow that takes the same object is the only one moving it.
    FadeTo(0.0f, [this, arrow] {
        if (engine::Transform* t = arrow.get()) t->gameObject()->SetActive(false);
        isTargetReached = true;
    });
}

void LineNavigationArrowCase::PlayerEnteredZone() { FadeTo(0.0f); }
void LineNavigationArrowCase::PlayerLeavedZone() { FadeTo(0.5f); }
