/*
 * Stateless helpers that pick the colour for an item quality, test parity, and turn a 2D direction
 * into degrees or degrees into a unit direction.
 */
#include "raid/zarn/ZarnCore.hpp"

#include <algorithm>
#include <cmath>

engine::Color ZarnCore::GetQualityColor(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Refine: return QualityColorRefine;
        case ItemQuality::Rare: return QualityColorRare;
        case ItemQuality::Legendary: return QualityColorLegendary;
        default: return QualityColorGeneral;
    }
}

bool ZarnCore::IsOdd(int num) { return (num & 1) != 0; }

float ZarnCore::RadToDeg(engine::Vector2 v, bool isArea) {
    if (v.x * v.x + v.y * v.y < 1e-10f) return 0.0f;
    float angle = std::atan2(v.y, v.x) * 57.29578f;
    // Adding 360 first lifts atan2's negative half: -90 becomes 270, while 90 becomes 450 and
    // wraps back to 90.
    if (isArea) angle = std::fmod(angle + 360.0f, 360.0f);
    return angle;
}

engine::Vector2 ZarnCore::DegToRad(float angle) {
    angle -= 360.0f * std::floor(angle / 360.0f);
    angle = std::clamp(angle, 0.0f, 360.0f);
    const float rad = angle * 0.017453292f;
    return {std::cos(rad), std::sin(rad)};
}
