#pragma once
// What a canvas particle emitter makes: the particle template and sprite, when and how fast it emits,
// the spawn shape, and how each particle starts, moves, turns, scales and tints over its life. Shared
// by the free emitter (UIParticleSystem) and the trail emitter (UIParticleTrail).
#include <vector>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Gradient.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/core/DuoTypes.hpp"

struct BurstSettings {
    int count = 1;
    int loopsCount = 1;     // negative: endless
    float interval = 1.0f;  // seconds between loops
    float delay = 0.0f;     // seconds before the first
};

struct UIParticleSettings {
    enum class Shape : int { Point = 0, Circle = 1, Rect = 2 };

    engine::ObjectTemplate uiParticlePrefab;  // its root carries a UIParticle
    engine::Ref<engine::ui::Sprite> sprite;
    bool playOnAwake = true;
    float startDelay = 0.0f;
    Corvane::DuoFloat startSize{10.0f, 10.0f};
    Corvane::DuoColor startDuoColor{engine::Color32(255, 255, 255), engine::Color32(255, 255, 255)};
    float gravityModifier = 0.0f;
    Shape shape = Shape::Point;
    float circleRadius = 0.0f;
    engine::Vector2 rectSize{0.0f};
    float spherizeDirection = 0.0f;         // 0..1: the start direction blended toward the radial one
    Corvane::DuoFloat dumping{0.0f, 0.0f};  // drawn for each particle, applied to nothing
    Corvane::DuoFloat lifetime{1.0f, 1.0f};
    int emissionPerSecond = 10;
    std::vector<BurstSettings> bursts;
    Corvane::DuoFloat angle{0.0f, 0.0f};  // degrees from up
    bool speed3d = false;
    Corvane::DuoFloat speed{100.0f, 100.0f};
    Corvane::DuoVector3 speed3dValues;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);  // over normalised age
    bool rotationOverLifetime = false;
    Corvane::DuoFloat angularSpeed{0.0f, 0.0f};  // degrees per second about z
    bool colorOverLifetime = false;
    engine::Gradient colorOverLifetimeGradient;
};
