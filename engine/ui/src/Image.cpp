/*
 * Turns a sprite, a rect and a fill setting into a UI mesh, and answers size queries and alpha hit
 * tests for the same picture. PopulateMesh starts from DrawingRect, falls back to a simpler type
 * when there is no border to slice, and then emits one quad, a radial fan or up to nine slices.
 * Sprite pixels become canvas units by dividing by pixelsPerUnit(), which the size queries, the
 * slicing and the hit test share. Positions and texture coordinates are cut together throughout,
 * so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Canvas.hpp"

namespace engine::ui {
namespace {

Vector2 UvAt(const Rect& r, Vector2 uvMin, Vector2 uvMax, Vector2 p) {
    Vector2 t((p.x - r.x) / std::max(1e-6f, r.width), (p.y - r.y) / std::max(1e-6f, r.height));
    return uvMin + (uvMax - uvMin) * t;
}

// Where a ray from `p` along angle `a` (radians) leaves the rect.
Vector2 ExitPoint(const Rect& r, Vector2 p, float a) {
    Vector2 d(std::cos(a), std::sin(a));
    float t = 1e30f;
    // The 1e-6 threshold treats nearly parallel rays as parallel. In float, cos of 90 degrees is a
    // tiny negative number, so a ray going straight up the left edge would otherwise hit the left
    // wall at distance 0 and collapse onto the pivot.
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / d.y);
    if (t > 1e29f) t = 0;
    // The clamp stops a ray from running backwards when `p` lies beyond the wall it faces.
    return p + d * std::max(0.0f, t);
}

// The part of `r` swept by a hand turning from `start` through `sweep` radians around `p` (negative sweep
// turns clockwise), as a fan around `p`.
std::vector<Vector2> RadialFan(const Rect& r, Vector2 p, float start, float sweep) {
    // The fan is the pivot, the rim point where the sweep starts, the corners passed on the way,
    // and the rim point where it ends. Without the corners the outline would cut straight across
    // them.
    std::vector<Vector2> pts{p, ExitPoint(r, p, start)};
    std::array<Vector2, 4> corners{r.min(), Vector2(r.xMin(), r.yMax()), r.max(), Vector2(r.xMax(), r.yMin())};
    struct At {
        float along;
        Vector2 c;
    };
    std::vector<At> inside;
    for (Vector2 c : corners) {
        Vector2 d = c - p;
        // A corner that is the pivot itself has no direction, so it can't be given an angle.
        if (glm::dot(d, d) < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) - start;
        // How far round, in the sweep's own direction, the corner lies.
        float s = sweep >= 0 ? a : -a;
        // Wraps into 0 to 2 pi so corners compare directly with the sweep length. Starting at 90
        // degrees and turning clockwise by 90, a corner at 45 has a = -45, hence s = 45, and is
        // inside.
        s = std::fmod(s, 2.0f * float(M_PI));
        if (s < 0) s += 2.0f * float(M_PI);
        // Corners lying on either end of the sweep are left out, since ExitPoint already yields
        // those points.
        if (s > 1e-5f && s < std::fabs(sweep) - 1e-5f) inside.push_back({s, c});
    }
    // The corners were gathered in a fixed order, but the rim must follow the hand or the
    // triangles would fold over each other.
    std::sort(inside.begin(), inside.end(), [](const At& x, const At& y) { return x.along < y.along; });
    for (auto& i : inside) pts.push_back(i.c);
    pts.push_back(ExitPoint(r, p, start + sweep));
    return pts;
}

}  // namespace

// NaN and infinities become 0, so later comparisons and multiplications by fillAmount_ see a
// number from 0 to 1.
void Image::SetFillAmount(float v) { fillAmount_ = std::isfinite(v) ? math::Clamp01(v) : 0.0f; }

bool Image::hasBorder() const { return activeSprite() && activeSprite()->hasBorder(); }

float Image::pixelsPerUnit() const {
    float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit : 100.0f;
    float ref = 100.0f;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit;
    // The result is sprite pixels per canvas unit: a sprite at 200 on a canvas referencing 100
    // gives 2, so 64 pixels span 32 units. The lower bounds keep a zero reference or multiplier
    // from causing a division by zero, here or in the callers.
    return spritePpu / std::max(1e-4f, ref) * std::max(0.01f, pixelsPerUnitMultiplier);
}

float Image::minWidth() const {
    if (type == ImageType::Sliced || type == ImageType::SlicedFilled) {
        Sprite* s = activeSprite();
        return s ? (s->border.x + s->border.z) / pixelsPerUnit() : 0.0f;
    }
    return 0.0f;
}
float Image::minHeight() const {
    if (type == ImageType::Sliced || type == ImageType::SlicedFilled) {
        Sprite* s = activeSprite();
        return s ? (s->border.y + s->border.w) / pixelsPerUnit() : 0.0f;
    }
    return 0.0f;
}
float Image::preferredWidth() const {
    Sprite* s = activeSprite();
    if (!s) return 0.0f;
    // A sliced image can stretch its middle to any width, so it asks only for the room its borders
    // need.
    if (type == ImageType::Sliced || type == ImageType::SlicedFilled) return minWidth();
    return s->rect.width / pixelsPerUnit();
}
float Image::preferredHeight() const {
    Sprite* s = activeSprite();
    if (!s) return 0.0f;
    if (type == ImageType::Sliced || type == ImageType::SlicedFilled) return minHeight();
    return s->rect.height / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    Sprite* s = activeSprite();
    // Besides the plain case, this leaves early whenever one of the ratios below would divide by
    // zero.
    if (!preserveAspect || !s || s->rect.width <= 0 || s->rect.height <= 0 || r.height <= 0) return r;
    float spriteRatio = s->rect.width / s->rect.height, rectRatio = r.width / r.height;
    RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2(0.5f);
    // The sprite is relatively wider than the rect, so width is the limit. A 200 by 100 sprite in
    // a 100 by 100 rect becomes 50 high, and a pivot of 0.5 puts 25 of the spare height below it.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    Color c = drawColor();
    Sprite* s = activeSprite();
    Rect r = DrawingRect();
    Vector2 uv0 = s ? Vector2(s->uv.x, s->uv.y) : Vector2(0.0f), uv1 = s ? Vector2(s->uv.z, s->uv.w) : Vector2(1.0f);
    ImageType t = type;
    if (!s && (t == ImageType::Sliced || t == ImageType::SlicedFilled)) t = t == ImageType::Sliced ? ImageType::Simple : ImageType::Filled;
    // hasBorder() is false without a sprite, so a sliced type that gets past these lines has a
    // sprite, and the slicing code further down can dereference s.
    if (t == ImageType::Sliced && !hasBorder()) t = ImageType::Simple;
    if (t == ImageType::SlicedFilled && !hasBorder()) t = ImageType::Filled;

    if (t == ImageType::Simple || t == ImageType::Tiled) {
        mesh.AddQuad(r.min(), r.max(), uv0, uv1, c);
        return;
    }
    if (t == ImageType::Filled && (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical)) {
        if (fillAmount_ < 0.001f) return;
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 p0 = r.min(), p1 = r.max(), u0 = uv0, u1 = uv1;
        float f = fillAmount_;
        // Position and uv shrink by the same fraction from the same side. With f = 0.25 on a span
        // of 0 to 200, origin 0 keeps 0 to 50 and uv 0 to 0.25; other origins keep 150 to 200 and
        // uv 0.75 to 1.
        if (fillOrigin == 0) {
            p1[axis] = p0[axis] + (p1[axis] - p0[axis]) * f;
            u1[axis] = u0[axis] + (u1[axis] - u0[axis]) * f;
        } else {
            p0[axis] = p1[axis] - (p1[axis] - p0[axis]) * f;
            u0[axis] = u1[axis] - (u1[axis] - u0[axis]) * f;
        }
        mesh.AddQuad(p0, p1, u0, u1, c);
        return;
    }
    if (t == ImageType::Filled) {
        if (fillAmount_ < 0.001f) return;
        const float deg = float(M_PI) / 180.0f;
        Vector2 pivot;
        float centre = 0, total = 360;
        // The origin indexes the four-entry tables below, so it must stay within 0 to 3.
        int o = std::clamp(fillOrigin, 0, 3);
        if (fillMethod == FillMethod::Radial90) {
            const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
            // Degrees from the matching corner into the rect, along the middle of its quarter
            // turn: the bottom left corner has 45, covering 0 to 90.
            const float centres[4] = {45, -45, -135, 135};
            pivot = corners[o];
            centre = centres[o];
            total = 90;
        } else if (fillMethod == FillMethod::Radial180) {
            const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                                     {r.xMax(), r.center().y}};
            const float centres[4] = {90, 0, -90, 180};
            pivot = mids[o];
            centre = centres[o];
            total = 180;
        } else {
            const float starts[4] = {-90, 180, 90, 0};
            pivot = r.center();
            // Offsetting by half a turn cancels the half added or removed below, so both
            // directions start at starts[o].
            centre = starts[o] + (fillClockwise ? -180.0f : 180.0f);
        }
        float half = total * 0.5f;
        // A clockwise fill begins at the far end and sweeps negatively: centre 45, total 90 and
        // amount 0.5 run from 90 down to 45.
        float start = fillClockwise ? centre + half : centre - half;
        float sweep = (fillClockwise ? -total : total) * fillAmount_;
        std::vector<UIVertex> fan;
        for (Vector2 p : RadialFan(r, pivot, start * deg, sweep * deg)) fan.push_back({p, UvAt(r, uv0, uv1, p), c});
        mesh.AddFan(fan);
        return;
    }

    // Sliced, and sliced cut along a direction.
    float ppu = pixelsPerUnit();
    Vector4 b = s->border / ppu;  // left, bottom, right, top in canvas units
    for (int axis = 0; axis < 2; ++axis) {
        float size = axis == 0 ? r.width : r.height;
        float lo = axis == 0 ? b.x : b.y, hi = axis == 0 ? b.z : b.w;
        // Borders too big for the rect shrink in proportion so they meet instead of crossing: 30
        // and 10 in a width of 20 become 15 and 5, leaving no middle.
        if (lo + hi > size && lo + hi > 0) {
            float k = size / (lo + hi);
            (axis == 0 ? b.x : b.y) = lo * k;
            (axis == 0 ? b.z : b.w) = hi * k;
        }
    }
    Vector2 sz(std::max(1e-6f, s->rect.width), std::max(1e-6f, s->rect.height));
    // Taken from the border in sprite pixels, not from the shrunken b, so a squeezed border still
    // shows its whole texture.
    Vector4 ub(s->border.x / sz.x * (uv1.x - uv0.x), s->border.y / sz.y * (uv1.y - uv0.y),
               s->border.z / sz.x * (uv1.x - uv0.x), s->border.w / sz.y * (uv1.y - uv0.y));
    float xs[4] = {r.xMin(), r.xMin() + b.x, r.xMax() - b.z, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.y, r.yMax() - b.w, r.yMax()};
    float us[4] = {uv0.x, uv0.x + ub.x, uv1.x - ub.z, uv1.x};
    float vs[4] = {uv0.y, uv0.y + ub.y, uv1.y - ub.w, uv1.y};

    // The kept span along the cut axis.
    int cutAxis = -1;
    // These limits are wide enough to keep everything until a fill narrows one of them.
    float keepLo = -1e30f, keepHi = 1e30f;
    if (t == ImageType::SlicedFilled) {
        if (fillAmount_ < 0.001f) return;
        cutAxis = fillMethod == FillMethod::Vertical ? 1 : 0;
        float lo = cutAxis == 0 ? r.xMin() : r.yMin(), hi = cutAxis == 0 ? r.xMax() : r.yMax();
        if (fillOrigin == 0)
            keepHi = lo + (hi - lo) * fillAmount_;
        else
            keepLo = hi - (hi - lo) * fillAmount_;
    }
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            Vector2 p0(xs[xi], ys[yi]), p1(xs[xi + 1], ys[yi + 1]);
            Vector2 u0(us[xi], vs[yi]), u1(us[xi + 1], vs[yi + 1]);
            // Slices without area come from zero borders or borders that fill the rect. Dropping
            // them also keeps z - a above zero in the division below.
            if (p1.x - p0.x <= 0 || p1.y - p0.y <= 0) continue;
            if (cutAxis >= 0) {
                float a = p0[cutAxis], z = p1[cutAxis];
                float na = std::max(a, keepLo), nz = std::min(z, keepHi);
                if (nz - na <= 1e-6f) continue;
                float ua = u0[cutAxis], uz = u1[cutAxis];
                // Moves the uv edge as far through the slice as the position edge: a slice from 10
                // to 50 with keepHi at 30 ends halfway through its uv range.
                u0[cutAxis] = ua + (uz - ua) * (na - a) / (z - a);
                u1[cutAxis] = ua + (uz - ua) * (nz - a) / (z - a);
                p0[cutAxis] = na;
                p1[cutAxis] = nz;
            }
            mesh.AddQuad(p0, p1, u0, u1, c);
        }
}

bool Image::IsRaycastLocationValid(Vector2 local) const {
    if (alphaHitTestMinimumThreshold <= 0) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    Sprite* s = activeSprite();
    if (!s) return true;
    Rect r = DrawingRect();
    // With preserveAspect the picture can be smaller than the rect, and the empty margin doesn't
    // count as a hit.
    if (!r.Contains(local)) return false;
    Vector2 n((local.x - r.x) / std::max(1e-6f, r.width), (local.y - r.y) / std::max(1e-6f, r.height));
    if ((type == ImageType::Sliced || type == ImageType::SlicedFilled) && hasBorder()) {
        // Map through the slices: borders keep their pixels, the middle stretches.
        float ppu = pixelsPerUnit();
        Vector2 sz(std::max(1e-6f, s->rect.width), std::max(1e-6f, s->rect.height));
        // Takes v in canvas units and borders in sprite pixels, and returns a fraction of the
        // sprite. With ppu 1, a 100 pixel sprite, borders of 20 and a drawn size of 300, v = 10
        // gives 0.1, v = 290 gives 0.9 and v = 150 gives 0.5.
        auto map = [&](float v, float size, float lo, float hi, float spriteSize) {
            float lu = lo / ppu, hu = hi / ppu;
            if (v < lu) return v * ppu / spriteSize;
            if (v > size - hu) return (spriteSize - (size - v) * ppu) / spriteSize;
            float mid = size - lu - hu;
            float t = mid > 0 ? (v - lu) / mid : 0.5f;
            return (lo + t * (spriteSize - lo - hi)) / spriteSize;
        };
        Vector2 lp = local - r.min();
        n = Vector2(map(lp.x, r.width, s->border.x, s->border.z, sz.x), map(lp.y, r.height, s->border.y, s->border.w, sz.y));
    }
    return s->AlphaAt(n) >= alphaHitTestMinimumThreshold;
}

}  // namespace engine::ui
