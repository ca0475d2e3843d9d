/*
 * Draws a nine-sliced sprite of which only a fraction is filled along one axis, and tests hits
 * against the same shape. The Quads function turns the rect, sprite borders and fill settings into
 * positioned, UV-mapped quads; PopulateMesh sends them to the mesh, and IsRaycastLocationValid
 * looks up the quad under a point to read the sprite's alpha. The setters keep the fill and the
 * pixel multiplier in ranges that this geometry can use, and the fill tween at the end writes
 * through the same setter.
 */
#include "raid/ui/widgets/SlicedFilledImage.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace {

struct Quad {
    engine::Vector2 p0, p1, u0, u1;
};

// One axis of the nine-slice grid: outer edge, inner edge, inner edge, outer edge, with their UVs.
struct Axis {
    float p[4];
    float u[4];
};

// Clips a quad along `axis` to [keepLo, keepHi], its UVs following; false when nothing is left.
bool Clip(Quad& q, int axis, float keepLo, float keepHi) {
    const float a = q.p0[axis], z = q.p1[axis];
    const float na = std::max(a, keepLo), nz = std::min(z, keepHi);
    // Leaving here on a thin or empty overlap also keeps z - a above zero for the divisions below.
    if (nz - na <= 1e-6f) return false;
    // Copies, because u0 is overwritten before u1 is worked out. A quad from 0 to 10 with UVs 0 to
    // 1, kept to 0..4, ends with u1 at 0.4.
    const float ua = q.u0[axis], uz = q.u1[axis];
    q.u0[axis] = ua + (uz - ua) * (na - a) / (z - a);
    q.u1[axis] = ua + (uz - ua) * (nz - a) / (z - a);
    q.p0[axis] = na;
    q.p1[axis] = nz;
    return true;
}

// The quads a sliced filled image draws (empty below a fill of 0.001), in its rect's local space.
std::vector<Quad> Quads(const engine::Rect& r, const engine::ui::Sprite* s, float ppu, FillDirection direction,
                        float fill, bool fillCenter, bool preserveBorder) {
    std::vector<Quad> out;
    if (fill < 0.001f) return out;
    const int fillAxis = direction == FillDirection::Right || direction == FillDirection::Left ? 0 : 1;
    const bool fromEnd = direction == FillDirection::Left || direction == FillDirection::Down;
    const engine::Vector2 uv0(s->uv.x, s->uv.y), uv1(s->uv.z, s->uv.w);
    const float lo = fillAxis == 0 ? r.xMin() : r.yMin(), hi = fillAxis == 0 ? r.xMax() : r.yMax();
    // The kept span grows from the side the fill starts at. For a rect from 0 to 200 and a fill of
    // 0.25, Right keeps 0..50 and Left keeps 150..200.
    const float keepLo = fromEnd ? hi - (hi - lo) * fill : lo, keepHi = fromEnd ? hi : lo + (hi - lo) * fill;

    // Without borders there is nothing to slice, so one stretched quad is clipped.
    if (!s->hasBorder()) {
        Quad q{r.min(), r.max(), uv0, uv1};
        if (Clip(q, fillAxis, keepLo, keepHi)) out.push_back(q);
        return out;
    }

    const engine::Vector2 spriteSize(std::max(1e-6f, s->rect.width), std::max(1e-6f, s->rect.height));
    Axis axes[2];
    for (int a = 0; a < 2; ++a) {
        const float size = a == 0 ? r.width : r.height;
        float bLo = (a == 0 ? s->border.x : s->border.y) / ppu, bHi = (a == 0 ? s->border.z : s->border.w) / ppu;
        // Borders too big for the rect shrink in proportion so the inner edges never cross.
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5.
        if (bLo + bHi > size && bLo + bHi > 0.0f) {
            const float k = std::max(0.0f, size) / (bLo + bHi);
            bLo *= k;
            bHi *= k;
        }
        // UV borders come from the unscaled sprite pixels, so shrinking a border on screen
        // squeezes its texture instead of cropping it. A 16 pixel border on a 64 pixel sprite
        // spanning UVs 0 to 0.5 takes 0.125.
        const float uLo = (a == 0 ? s->border.x : s->border.y) / spriteSize[a] * (uv1[a] - uv0[a]);
        const float uHi = (a == 0 ? s->border.z : s->border.w) / spriteSize[a] * (uv1[a] - uv0[a]);
        const float outerLo = a == 0 ? r.xMin() : r.yMin(), outerHi = a == 0 ? r.xMax() : r.yMax();
        axes[a] = Axis{{outerLo, outerLo + bLo, outerHi - bHi, outerHi}, {uv0[a], uv0[a] + uLo, uv1[a] - uHi, uv1[a]}};
        if (a == fillAxis && preserveBorder) {
            // The grid over the filled part only: both end borders keep their size, and a filled length
            // shorter than the two of them puts both inner edges at one point.
            Axis& g = axes[a];
            const float length = keepHi - keepLo;
            g.p[0] = keepLo;
            g.p[3] = keepHi;
            if (bLo + bHi > length) {
                // Splits the short length in the ratio of the borders. With borders 15 and 5 and a
                // length of 10, both inner edges sit 7.5 from keepLo, and the empty middle cell is
                // dropped below.
                g.p[1] = g.p[2] = keepLo + length * (bLo + bHi > 0.0f ? bLo / (bLo + bHi) : 0.5f);
            } else {
                g.p[1] = keepLo + bLo;
                g.p[2] = keepHi - bHi;
            }
        }
    }
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi) {
            if (xi == 1 && yi == 1 && !fillCenter) continue;
            Quad q{{axes[0].p[xi], axes[1].p[yi]},
                   {axes[0].p[xi + 1], axes[1].p[yi + 1]},
                   {axes[0].u[xi], axes[1].u[yi]},
                   {axes[0].u[xi + 1], axes[1].u[yi + 1]}};
            // Skips cells with no area, such as those of a zero border. The hit test divides by
            // quad size and relies on this.
            if (q.p1.x - q.p0.x <= 1e-6f || q.p1.y - q.p0.y <= 1e-6f) continue;
            // With preserveBorder the grid already covers just the filled span, so clipping
            // applies only to the other mode.
            if (!preserveBorder && !Clip(q, fillAxis, keepLo, keepHi)) continue;
            out.push_back(q);
        }
    return out;
}

}  // namespace

void SlicedFilledImage::SetFillAmount(float value) {
    // Clamp01 alone is not relied on for NaN; infinity also becomes 0 here, not 1.
    m_FillAmount = std::isfinite(value) ? engine::math::Clamp01(value) : 0.0f;
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
    // The floor keeps pixelsPerUnit, which border sizes are divided by, from reaching zero through
    // this factor.
    m_PixelsPerUnitMultiplier = std::isfinite(value) ? std::max(0.01f, value) : 1.0f;
}

float SlicedFilledImage::pixelsPerUnit() const {
    const engine::ui::Sprite* s = activeSprite();
    const float spritePpu = s ? s->pixelsPerUnit : 100.0f;
    float reference = 100.0f;
    if (engine::ui::Canvas* c = canvas()) reference = c->referencePixelsPerUnit;
    // Sprite pixels per local unit. A sprite at 100, a multiplier of 2 and a reference of 100 give
    // 2, so a 16 pixel border is drawn 8 units wide.
    return spritePpu * m_PixelsPerUnitMultiplier / std::max(1e-4f, reference);
}

bool SlicedFilledImage::hasBorder() const { return activeSprite() && activeSprite()->hasBorder(); }

float SlicedFilledImage::preferredWidth() const {
    const engine::ui::Sprite* s = activeSprite();
    // Just the two side borders, the least width at which they fit without shrinking.
    return s ? (s->border.x + s->border.z) / pixelsPerUnit() : 0.0f;
}

float SlicedFilledImage::preferredHeight() const {
    const engine::ui::Sprite* s = activeSprite();
    return s ? (s->border.y + s->border.w) / pixelsPerUnit() : 0.0f;
}

void SlicedFilledImage::PopulateMesh(engine::ui::UIMesh& mesh) const {
    const engine::ui::Sprite* s = activeSprite();
    if (!s) {
        Graphic::PopulateMesh(mesh);
        return;
    }
    mesh.Clear();
    const engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    const engine::Color c = drawColor();
    for (const Quad& q : Quads(r, s, pixelsPerUnit(), m_FillDirection, m_FillAmount, m_FillCenter, m_PreserveBorder))
        mesh.AddQuad(q.p0, q.p1, q.u0, q.u1, c);
}

bool SlicedFilledImage::IsRaycastLocationValid(engine::Vector2 local) const {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    // Alpha tops out at 1, so a higher threshold rejects every point.
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    const engine::ui::Sprite* s = activeSprite();
    if (!s) return true;
    const engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    // The sprite point under `local` is read off the quad that draws it; nothing is drawn elsewhere.
    for (const Quad& q : Quads(r, s, pixelsPerUnit(), m_FillDirection, m_FillAmount, m_FillCenter, m_PreserveBorder)) {
        if (local.x < q.p0.x || local.x > q.p1.x || local.y < q.p0.y || local.y > q.p1.y) continue;
        const engine::Vector2 t((local - q.p0) / (q.p1 - q.p0));
        const engine::Vector2 uv = q.u0 + (q.u1 - q.u0) * t;
        const engine::Vector2 uvSize(std::max(1e-6f, s->uv.z - s->uv.x), std::max(1e-6f, s->uv.w - s->uv.y));
        // Maps the UV from the sprite's region of the texture to 0..1 within the sprite: in a
        // region from 0.25 to 0.75, a UV of 0.5 becomes 0.5. The first quad containing the point
        // decides the result.
        return s->AlphaAt((uv - engine::Vector2(s->uv.x, s->uv.y)) / uvSize) >= alphaHitTestMinimumThreshold;
    }
    return false;
}

namespace {

// Lets the generic property tween read and write the fill. Writes go through SetFillAmount, so an
// easing that overshoots is clamped to 0..1.
struct SlicedFillProperty {
    using Target = SlicedFilledImage;
    using Value = float;
    static Value Get(const Target& image) { return image.fillAmount(); }
    static void Set(Target& image, const Value& value) { image.SetFillAmount(value); }
};

using TweenCaseSlicedImageFill = Corvane::PropertyTweenCase<SlicedFillProperty>;

}  // namespace

Corvane::TweenCasePtr SlicedFilledImageExtensions::DOFillAmount(SlicedFilledImage* image, float target, float duration,
                                                                float delay, bool unscaledTime,
                                                                Corvane::UpdateMethod updateMethod) {
    return Corvane::tween_detail::Start<TweenCaseSlicedImageFill>("DOFillAmount", image, duration, delay, unscaledTime,
                                                                  updateMethod, target);
}
