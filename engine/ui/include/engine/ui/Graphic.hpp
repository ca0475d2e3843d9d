#pragma once
// Base of everything a canvas draws: a colour, whether hits land on it, and the mesh it draws (in its
// rect's local space). Selectables tint it through a separate transition colour so its own colour stays.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/ILayoutElement.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

class Canvas;
class Sprite;

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c);
    // A triangle fan around vertex `first` over the vertices added after it.
    void AddFan(const std::vector<UIVertex>& points);
    float Area() const;
};

class Graphic : public Component, public ILayoutElement {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Canvas* canvas() const;
    RectTransform* rectTransform() const { return RectOf(this); }

    // Set by selectable transitions; multiplies the colour.
    Color transitionTint() const { return tint_; }
    void SetTransitionTint(Color c) { tint_ = c; }
    // Colour times tint times the canvas groups' alpha: what the renderer uses.
    Color drawColor() const;

    // Whether a hit at `local` (in the rect's local space, already inside the rect) counts.
    virtual bool IsRaycastLocationValid(Vector2 local) const { return true; }
    // The geometry, in the rect's local space; the default is the whole rect in the draw colour.
    virtual void PopulateMesh(UIMesh& mesh) const;
    // The sprite the mesh's UVs point into; none draws the mesh in plain colour.
    virtual const Sprite* drawnSprite() const { return nullptr; }

private:
    Color tint_ = Color::white();
};

}  // namespace engine::ui
