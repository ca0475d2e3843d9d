#pragma once
// A sprite: a rectangle of a texture with nine-slice borders. There is no art: the renderer draws a sprite
// as its shape in its colour, with its label (a glyph or a short text) on top. An optional alpha mask (row
// by row from the bottom, one byte a pixel over the sprite's rect) serves alpha hit tests.
// Asset fields: "texture", "rect" [x, y, w, h] (pixels), "border" [left, bottom, right, top],
// "pivot" [x, y], "pixelsPerUnit", "color", "shape" ("rect", "roundedRect", "circle", "diamond",
// "triangle"), "cornerRadius" and "outline" (pixels; an outline above 0 leaves the middle empty),
// "label", "labelColor".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"

namespace engine::ui {

enum class SpriteShape { Rect, RoundedRect, Circle, Diamond, Triangle };

class Sprite : public Asset {
public:
    void Read(AssetReader& reader) override;

    std::string texture;
    Rect rect{0, 0, 100, 100};
    Vector4 border{0.0f};  // left, bottom, right, top in pixels
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;
    Color color = Color::white();  // the stand-in colour while there is no art
    Vector4 uv{0, 0, 1, 1};        // outer UVs: xMin, yMin, xMax, yMax
    SpriteShape shape = SpriteShape::Rect;
    float cornerRadius = 0;  // pixels, rounded rects
    float outline = 0;       // pixels; 0 fills the shape
    std::string label;       // UTF-8, drawn centred over the shape
    Color labelColor = Color::white();

    int alphaWidth = 0, alphaHeight = 0;
    std::vector<uint8_t> alpha;

    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    // Alpha at a point given as fractions of the sprite's rect; 1 without a mask.
    float AlphaAt(Vector2 normalized) const;
    // A sprite made in code (tests, stand-ins).
    static Sprite* Create(const std::string& name, Vector2 size, Vector4 border = Vector4(0.0f));
};

// Registers the "Sprite" and "SpriteSheet" asset types.
void RegisterSpriteAssets();

}  // namespace engine::ui
