#pragma once
// An animator's state carried over a model swap: every float, int and bool parameter, the triggers that
// are set, and every layer's weight, taken at construction and written back by ApplyTo.
#include <map>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

class AnimatorParameters {
public:
    explicit AnimatorParameters(const engine::Animator& animator);
    // Floats, ints, bools, triggers and layer weights, in that order; what the target lacks is skipped.
    void ApplyTo(engine::Animator& animator) const;

    std::map<std::string, float> floatParameters;
    std::map<std::string, int> intParameters;
    std::map<std::string, bool> boolParameters;
    std::vector<std::string> triggerParameters;
    std::map<int, float> layerWeights;
};
