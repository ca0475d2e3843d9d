/*
 * Loads a sprite's texture region, border and shape settings from an asset, builds sprites in code
 * and answers alpha lookups. Read replaces out-of-range numbers with usable ones, so later code
 * can rely on non-negative sizes and a positive pixelsPerUnit.
 */
#include "engine/ui/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/ui/SpriteSheet.hpp"

namespace engine::ui {

void Sprite::Read(AssetReader& r) {
    r.Field("texture", texture);
    std::vector<float> v;
    if (r.Field("rect", v)) {
        // A list of another length is reported and leaves the previous rect in place; negative
        // sizes become 0.
        if (v.size() == 4)
            rect = Rect{v[0], v[1], std::max(0.0f, v[2]), std::max(0.0f, v[3])};
        else
            r.Error("rect", "expected [x, y, width, height]");
    }
    if (r.Field("border", v)) {
        if (v.size() == 4)
            border = glm::max(Vector4(v[0], v[1], v[2], v[3]), Vector4(0.0f));
        else
            r.Error("border", "expected [left, bottom, right, top]");
    }
    r.Field("pivot", pivot);
    // Written as a negated comparison so that NaN is rejected too. The same form is used for
    // cornerRadius and outline.
    if (r.Field("pixelsPerUnit", pixelsPerUnit) && !(pixelsPerUnit > 0)) {
        r.Error("pixelsPerUnit", "must be above 0");
        pixelsPerUnit = 100.0f;
    }
    r.Field("color", color);
    r.Enum("shape", shape,
           {{"rect", SpriteShape::Rect}, {"roundedRect", SpriteShape::RoundedRect}, {"circle", SpriteShape::Circle},
            {"diamond", SpriteShape::Diamond}, {"triangle", SpriteShape::Triangle}});
    if (r.Field("cornerRadius", cornerRadius) && !(cornerRadius >= 0)) {
        r.Error("cornerRadius", "must not be negative");
        cornerRadius = 0;
    }
    if (r.Field("outline", outline) && !(outline >= 0)) {
        r.Error("outline", "must not be negative");
        outline = 0;
    }
    r.Field("label", label);
    r.Field("labelColor", labelColor);
}

// Without a complete alpha mask every point counts as opaque. The clamp matters at the far edge:
// with width 4, n.x = 1 gives column 4, which becomes 3.
float Sprite::AlphaAt(Vector2 n) const {
    if (alphaWidth <= 0 || alphaHeight <= 0 || alpha.size() < size_t(alphaWidth) * size_t(alphaHeight)) return 1.0f;
    int x = std::clamp(int(std::floor(n.x * float(alphaWidth))), 0, alphaWidth - 1);
    int y = std::clamp(int(std::floor(n.y * float(alphaHeight))), 0, alphaHeight - 1);
    return float(alpha[size_t(y) * size_t(alphaWidth) + size_t(x)]) / 255.0f;
}

Sprite* Sprite::Create(const std::string& name, Vector2 size, Vector4 border) {
    auto s = std::make_unique<Sprite>();
    s->SetIdentity("Sprite", name);
    s->rect = Rect{0, 0, size.x, size.y};
    s->border = border;
    // The database takes ownership; the caller gets a plain pointer that it must not delete.
    return static_cast<Sprite*>(AssetDatabase::Add(std::move(s)));
}

void RegisterSpriteAssets() {
    // The checks allow repeated calls without registering a type twice.
    if (!AssetDatabase::IsTypeRegistered("Sprite")) AssetDatabase::RegisterType<Sprite>("Sprite");
    if (!AssetDatabase::IsTypeRegistered("SpriteSheet")) AssetDatabase::RegisterType<SpriteSheet>("SpriteSheet");
}

}  // namespace engine::ui
