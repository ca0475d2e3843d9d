#pragma once
// Small shared helpers of the game: the quality tints behind item icons and a few number utilities.
#include "engine/core/Math.hpp"
#include "raid/inventory/ItemTypes.hpp"

class ZarnCore {
public:
    // Translucent tints (alpha 0.298) drawn behind an item icon.
    static constexpr engine::Color QualityColorGeneral{1.0f, 1.0f, 1.0f, 0.298f};
    static constexpr engine::Color QualityColorRefine{0.3830188f, 1.0f, 0.5041994f, 0.298f};
    static constexpr engine::Color QualityColorRare{1.0f, 0.1030787f, 0.0f, 0.298f};
    static constexpr engine::Color QualityColorLegendary{1.0f, 0.8790324f, 0.2849057f, 0.298f};

    // Any value outside Refine..Legendary gets the General tint.
    static engine::Color GetQualityColor(ItemQuality quality);

    static bool IsOdd(int num);
    // Angle of `v` in degrees (0 for the zero vector); with `isArea` brought into 0..360.
    static float RadToDeg(engine::Vector2 v, bool isArea);
    // Unit vector at `angle` degrees, the angle first reduced into 0..360.
    static engine::Vector2 DegToRad(float angle);
};
