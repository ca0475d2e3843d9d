/*
 * Turns canvases into batches of clipped, world-space triangles. DrawOverlay and DrawForCamera
 * choose the draw roots and hand them to DrawTrees, which sorts them and walks each tree. Walk
 * keeps the stack of masks while Emit and EmitText build meshes; EmitMesh cuts these into
 * triangles, and Triangle clips them and appends to one float buffer. SetState flushes that buffer
 * before the mode or texture changes, so vertices are drawn with the state they were added under.
 */
#include "UiPass.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Text.hpp"

namespace engine::gl::detail {
namespace {

enum Mode { kSolid = 0, kPicture = 1, kCoverage = 2 };

// Starts at the parent, so a disabled canvas at any height above hides this one, even if it sorts
// on its own.
bool AncestorCanvasDisabled(const ui::Canvas* c) {
    for (Transform* t = c->transform()->parent(); t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<ui::Canvas>(); p && !p->enabled()) return true;
    return false;
}

// A draw root gets its own place in the sorted list; other nested canvases are drawn as part of
// the tree above them.
bool IsDrawRoot(const ui::Canvas* c) { return c->isRootCanvas() || c->overrideSorting; }

// Sutherland-Hodgman against one edge of a mask, in the mask's local plane.
template <class V, class Inside, class Cut>
std::vector<V> ClipEdge(const std::vector<V>& in, Inside&& inside, Cut&& cut) {
    std::vector<V> out;
    // Each step handles the edge from a to b, wrapping at the end: a is kept if inside, and a cut
    // point is added where the edge crosses. A triangle with one corner outside becomes a quad.
    for (size_t i = 0; i < in.size(); ++i) {
        const V& a = in[i];
        const V& b = in[(i + 1) % in.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(cut(a, b));
    }
    return out;
}

}  // namespace

std::vector<ui::Canvas*> DrawRoots() {
    std::vector<ui::Canvas*> out;
    for (ui::Canvas* c : ui::Canvas::allCanvases())
        if (c->gameObject()->activeInHierarchy() && IsDrawRoot(c) && !AncestorCanvasDisabled(c)) out.push_back(c);
    return out;
}

void UiPass::DrawOverlay(int width, int height) {
    std::vector<ui::Canvas*> roots;
    for (ui::Canvas* c : detail::DrawRoots()) {
        // The render mode is read from the root canvas, so a nested canvas with its own sorting
        // goes to the same pass as its root.
        const ui::Canvas* root = c->rootCanvas();
        bool overlay = root->renderMode == ui::RenderMode::ScreenSpaceOverlay ||
                       (root->renderMode == ui::RenderMode::ScreenSpaceCamera && !root->worldCamera);
        if (overlay) roots.push_back(c);
    }
    View v;
    // One unit is one pixel with the origin at the bottom left; the wide depth range keeps
    // elements moved along z from being cut off.
    v.viewProj = glm::ortho(0.0f, float(width), 0.0f, float(height), -100000.0f, 100000.0f);
    v.viewportSize = Vector2(float(width), float(height));
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    DrawTrees(std::move(roots), v);
}

void UiPass::DrawForCamera(const Camera& cam, const View& view, bool world) {
    std::vector<ui::Canvas*> roots;
    for (ui::Canvas* c : detail::DrawRoots()) {
        const ui::Canvas* root = c->rootCanvas();
        // The layer is tested on the draw root's object alone; Walk does not test the layers of
        // its children.
        if (!cam.SeesLayer(c->gameObject()->layer())) continue;
        if (world ? root->renderMode == ui::RenderMode::WorldSpace
                  : root->renderMode == ui::RenderMode::ScreenSpaceCamera && root->worldCamera.get() == &cam)
            roots.push_back(c);
    }
    if (world) {
        // Equal orders draw the far canvases first, so nearer ones cover them.
        std::stable_sort(roots.begin(), roots.end(), [&](ui::Canvas* a, ui::Canvas* b) {
            return glm::distance(a->transform()->position(), view.cameraPosition) >
                   glm::distance(b->transform()->position(), view.cameraPosition);
        });
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // World canvases are still hidden by nearer opaque meshes, but write no depth, so graphics
    // lying in one plane do not reject each other.
    glDepthMask(GL_FALSE);
    DrawTrees(std::move(roots), view);
    glDepthMask(GL_TRUE);
}

void UiPass::DrawTrees(std::vector<ui::Canvas*> roots, const View& view) {
    if (roots.empty()) return;
    // The sort is stable, so roots of equal order keep the order they arrived in, such as far to
    // near for world canvases.
    std::stable_sort(roots.begin(), roots.end(),
                     [](ui::Canvas* a, ui::Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    // Kept for PixelsPerUnit, which needs the projection while text is emitted.
    view_ = view;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the
    // colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ctx_.ui.Use();
    ctx_.ui.Set("uViewProj", view.viewProj);
    ctx_.ui.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    // No mode equals -1, so the first SetState sets the uniform and binds the texture whatever was
    // bound before.
    mode_ = -1;
    for (ui::Canvas* root : roots) {
        // Masks belong to one walk; a nested draw root is therefore not clipped by masks above it.
        masks_.clear();
        Walk(root->gameObject(), root);
    }
    // The last batch has no later state change to push it out, and it must go while blending is
    // still on.
    Flush();
    glDisable(GL_BLEND);
}

void UiPass::Walk(GameObject* go, const ui::Canvas* root) {
    if (!go->activeInHierarchy()) return;
    if (auto* own = go->GetComponent<ui::Canvas>(); own && own != root) {
        if (!own->enabled() || IsDrawRoot(own)) return;  // hidden, or drawn in its own slot
    }
    bool pushed = false;
    if (auto* m = go->GetComponent<ui::RectMask2D>(); m && m->enabled())
        if (auto* rt = ui::RectOf(go)) {
            // Pushed before the object's own graphics are emitted, so a mask clips those as well
            // as its children.
            masks_.push_back(rt);
            pushed = true;
        }
    for (ui::Graphic* g : go->GetComponents<ui::Graphic>())
        if (g->isActiveAndEnabled() && g->rectTransform()) Emit(*g);
    // Children follow their parent's graphics, which puts them on top without any depth.
    for (Transform* c : go->transform()->children()) Walk(c->gameObject(), root);
    // Popped only if this call pushed, so siblings see the same stack as before.
    if (pushed) masks_.pop_back();
}

void UiPass::Emit(const ui::Graphic& g) {
    const Matrix4x4& m = g.rectTransform()->localToWorldMatrix();
    ui::UIMesh mesh;
    // Text is taken first because it needs a quad per glyph and may switch between the glyph and
    // sprite atlases.
    if (auto* text = dynamic_cast<const ui::Text*>(&g)) {
        EmitText(*text, m);
        return;
    }
    g.PopulateMesh(mesh);
    if (const ui::Sprite* s = g.drawnSprite()) {
        if (const AtlasSlot* slot = ctx_.sprites.Get(*s, ctx_.font.get()))
            EmitMesh(mesh, m, kPicture, ctx_.sprites.texture(), slot);
        // A sprite that gets no slot draws nothing, rather than falling through to a solid block.
        return;
    }
    if (auto* raw = dynamic_cast<const ui::RawImage*>(&g)) {
        // A raw image without a texture, or whose texture has no live target, falls through to the
        // solid mesh.
        if (GLuint tex = raw->texture ? ctx_.targets.ColorOf(raw->texture.get()) : 0) {
            EmitMesh(mesh, m, kPicture, tex, nullptr);
            return;
        }
    }
    EmitMesh(mesh, m, kSolid, 0, nullptr);
}

float UiPass::PixelsPerUnit(const Matrix4x4& m) const {
    // Projects the local origin and the point one unit above it; their distance on screen is the
    // scale. In a 600 pixel high overlay, one unscaled unit spans 2/600 of clip space, and times
    // 600 * 0.5 that is 1 pixel.
    Vector4 a = view_.viewProj * m * Vector4(0, 0, 0, 1), b = view_.viewProj * m * Vector4(0, 1, 0, 1);
    // A point at or behind the camera plane has no usable projection, so the scale falls back to
    // 1.
    if (a.w <= 1e-6f || b.w <= 1e-6f) return 1.0f;
    Vector2 d = (Vector2(b) / b.w - Vector2(a) / a.w) * view_.viewportSize * 0.5f;
    float s = glm::length(d);
    return std::isfinite(s) && s > 1e-4f ? s : 1.0f;
}

void UiPass::EmitText(const ui::Text& t, const Matrix4x4& m) {
    ui::TextLayoutResult layout = t.Layout();
    if (layout.glyphs.empty()) return;
    const float ppu = PixelsPerUnit(m);
    const float alpha = t.drawColor().a;
    ui::UIMesh quad;
    for (const ui::LaidGlyph& g : layout.glyphs) {
        quad.Clear();
        if (g.character == 0) {
            // Inline sprite: a square of the font size, centred on its line box.
            const ui::Sprite* s = t.spriteSheet ? t.spriteSheet->At(g.spriteIndex) : nullptr;
            const AtlasSlot* slot = s ? ctx_.sprites.Get(*s, ctx_.font.get()) : nullptr;
            // A missing sheet, sprite or slot leaves a gap, and the rest of the text goes on.
            if (!slot) continue;
            float side = std::min(g.size, g.box.height);
            Vector2 c = g.box.center();
            Color col = g.color;
            // Inline sprites are multiplied by the text's alpha here, while glyphs below use their
            // laid-out colour as it is.
            col.a *= alpha;
            quad.AddQuad({g.box.x + (g.box.width - side) * 0.5f, c.y - side * 0.5f},
                         {g.box.x + (g.box.width + side) * 0.5f, c.y + side * 0.5f}, {0, 0}, {1, 1}, col);
            EmitMesh(quad, m, kPicture, ctx_.sprites.texture(), slot);
            continue;
        }
        if (!ctx_.measure) continue;
        // Glyphs are rendered at their size on screen to stay sharp: size 20 at 2 pixels per unit
        // asks for 40 pixels, and k is then 0.5. Size 200 at scale 1 is held at 160 and stretched
        // by 1.25.
        const int pixels = std::clamp(int(std::lround(g.size * ppu)), 4, 160);
        const GlyphAtlas::Entry* e = ctx_.glyphs.Get(*ctx_.font, g.character, pixels, g.bold);
        if (!e || e->blank) continue;
        const float k = g.size / float(pixels);  // text units per glyph pixel
        const float baseline = g.box.yMax() - ctx_.measure->Baseline(g.size);
        // The bitmap's offsets are in glyph pixels, so k brings them back to text units before
        // they are added to the box.
        const float x0 = g.box.x + float(e->left) * k, top = baseline + float(e->top) * k;
        quad.AddQuad({x0, top - float(e->slot.height) * k}, {x0 + float(e->slot.width) * k, top}, e->slot.uvMin,
                     e->slot.uvMax, g.color);
        // No slot is passed because the quad already carries atlas coordinates; the sprite quad
        // above uses 0 to 1 and needs the remap.
        EmitMesh(quad, m, kCoverage, ctx_.glyphs.texture(), nullptr);
    }
}

void UiPass::EmitMesh(const ui::UIMesh& mesh, const Matrix4x4& m, int mode, GLuint texture, const AtlasSlot* slot) {
    if (mesh.indices.empty()) return;
    SetState(mode, texture);
    auto vertex = [&](uint32_t i) {
        const ui::UIVertex& v = mesh.vertices[i];
        Vector2 uv = v.uv;
        // Maps 0 to 1 onto the slot. The clamp keeps a coordinate such as 1.2 at the slot's edge
        // instead of reaching a neighbouring picture.
        if (slot) uv = slot->uvMin + glm::clamp(uv, Vector2(0.0f), Vector2(1.0f)) * (slot->uvMax - slot->uvMin);
        // Positions go to world space here, so graphics with different transforms can share a
        // batch.
        return Vertex{Vector3(m * Vector4(v.position, 0.0f, 1.0f)), uv, v.color};
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A triangle with an index past the vertices is skipped, as are one or two indices left
        // over at the end.
        if (a >= mesh.vertices.size() || b >= mesh.vertices.size() || c >= mesh.vertices.size()) continue;
        Triangle(vertex(a), vertex(b), vertex(c));
    }
}

void UiPass::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    std::vector<Vertex> poly{a, b, c};
    // Clipping by each mask in turn leaves the part inside all of them, with no GL state per mask,
    // so masks do not split batches.
    for (const ui::RectTransform* mask : masks_) {
        const Rect r = mask->rect();
        const Matrix4x4 toMask = mask->worldToLocalMatrix();
        // Distances are measured in the mask's own space, so rotated and scaled masks clip along
        // their real edges.
        auto local = [&](const Vertex& v) { return Vector2(toMask * Vector4(v.world, 1.0f)); };
        auto lerp = [](const Vertex& p, const Vertex& q, float t) {
            return Vertex{glm::mix(p.world, q.world, t), glm::mix(p.uv, q.uv, t), Color::LerpUnclamped(p.color, q.color, t)};
        };
        // Edges 0 to 3 are xMin, xMax, yMin and yMax; the sign of dist is arranged so that inside
        // is zero or more for each.
        for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
            const int axis = edge / 2;
            const bool low = edge % 2 == 0;
            const float limit = axis == 0 ? (low ? r.xMin() : r.xMax()) : (low ? r.yMin() : r.yMax());
            auto dist = [&](const Vertex& v) {
                float x = local(v)[axis];
                return low ? x - limit : limit - x;
            };
            poly = ClipEdge(
                poly, [&](const Vertex& v) { return dist(v) >= 0; },
                [&](const Vertex& p, const Vertex& q) {
                    float dp = dist(p), dq = dist(q);
                    // With p 3 inside and q 1 outside, t is 3 / 4. The divisor cannot be zero,
                    // since a cut is made only when one distance is negative and the other is not.
                    return lerp(p, q, dp / (dp - dq));
                });
        }
        if (poly.size() < 3) return;
    }
    // The clipped shape is convex, so a fan from its first corner fills it: 5 corners give 3
    // triangles. The nine floats per vertex must match the layout of uiStream.
    for (size_t i = 1; i + 1 < poly.size(); ++i)
        for (const Vertex* v : {&poly[0], &poly[i], &poly[i + 1]})
            floats_.insert(floats_.end(), {v->world.x, v->world.y, v->world.z, v->uv.x, v->uv.y, v->color.r,
                                           v->color.g, v->color.b, v->color.a});
}

void UiPass::SetState(int mode, GLuint texture) {
    if (mode == mode_ && texture == texture_) return;
    // Must come before the changes below, or the waiting triangles would be drawn with the new
    // mode and texture.
    Flush();
    mode_ = mode;
    texture_ = texture;
    ctx_.ui.Set("uMode", mode);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void UiPass::Flush() {
    if (floats_.empty()) return;
    ctx_.uiStream.Draw(floats_);
    floats_.clear();
}

}  // namespace engine::gl::detail
