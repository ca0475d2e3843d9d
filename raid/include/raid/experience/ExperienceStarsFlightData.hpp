#pragma once
// How the experience stars fly: out from the start along a random direction (first stage), then on a
// cubic curve into the star icon (second stage), each stage with its path and scale curves over its
// own progress and its duration drawn from a range. The second stage's control points sit `key1` along
// the flight direction past the first stage's end and `key2` off the icon.
#include "engine/assets/Asset.hpp"
#include "engine/core/AnimationCurve.hpp"
#include "framework/core/DuoTypes.hpp"

class ExperienceStarsFlightData : public engine::Asset {
public:
    engine::AnimationCurve pathCurve1 = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve starsScale1 = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Corvane::DuoFloat firstStageDistance{100.0f, 150.0f};
    Corvane::DuoFloat firstStageDuration{0.3f, 0.4f};

    engine::AnimationCurve pathCurve2 = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve starsScale2 = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    Corvane::DuoFloat key1{50.0f, 100.0f};
    Corvane::DuoVector3 key2;
    Corvane::DuoFloat secondStageDuration{0.5f, 0.7f};
};
