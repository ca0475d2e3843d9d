/*
 * Takes a snapshot of an animator's parameters and layer weights and writes it to an animator
 * later. The constructor sorts the values by type, and ApplyTo skips names and layers the receiver
 * lacks, so the two animators need not match.
 */
#include "raid/characters/AnimatorParameters.hpp"

#include "engine/anim/Animator.hpp"

AnimatorParameters::AnimatorParameters(const engine::Animator& animator) {
    for (const engine::AnimatorParameter& p : animator.parameters()) {
        switch (p.type) {
            case engine::AnimatorParameterType::Float: floatParameters[p.name] = animator.GetFloat(p.name); break;
            case engine::AnimatorParameterType::Int: intParameters[p.name] = animator.GetInteger(p.name); break;
            case engine::AnimatorParameterType::Bool: boolParameters[p.name] = animator.GetBool(p.name); break;
            case engine::AnimatorParameterType::Trigger:
                // A trigger is either pending or not, so only the pending ones are listed, and
                // ApplyTo sets them again.
                if (animator.GetBool(p.name)) triggerParameters.push_back(p.name);
                break;
        }
    }
    for (int layer = 0; layer < animator.layerCount(); ++layer) layerWeights[layer] = animator.GetLayerWeight(layer);
}

void AnimatorParameters::ApplyTo(engine::Animator& animator) const {
    for (const auto& [name, value] : floatParameters)
        if (animator.HasParameter(name)) animator.SetFloat(name, value);
    for (const auto& [name, value] : intParameters)
        if (animator.HasParameter(name)) animator.SetInteger(name, value);
    for (const auto& [name, value] : boolParameters)
        if (animator.HasParameter(name)) animator.SetBool(name, value);
    for (const std::string& name : triggerParameters)
        if (animator.HasParameter(name)) animator.SetTrigger(name);
    // With weights saved for layers 0 to 2 and a receiver of two layers, 0 and 1 are set and 2 is
    // skipped.
    for (const auto& [layer, weight] : layerWeights)
        if (layer < animator.layerCount()) animator.SetLayerWeight(layer, weight);
}
