/*
 * Draws what one camera sees into the bound framebuffer. Draw limits GL to the camera's rectangle,
 * builds the view and runs the steps in a fixed order: clear, meshes, world canvases, effects,
 * then the camera's own canvases. Opaque meshes write the depth that the later world-space steps
 * test against but do not change. Uniforms and GL state carry over between draws, so each step
 * sets what it needs and turns blending off and depth writes back on.
 */
#include "WorldPass.hpp"

#include <algorithm>

#include "GlUtil.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/fx/Fx.hpp"
#include "engine/render/Renderer.hpp"

namespace engine::gl::detail {
namespace {

// The nearest active outline wins, starting with the object itself, so one on a parent also rims
// the meshes below it.
const Outline* OutlineOf(const GameObject* go) {
    for (const GameObject* g = go; g; g = g->ParentObject())
        if (auto* o = g->GetComponent<Outline>(); o && o->isActiveAndEnabled()) return o;
    return nullptr;
}

struct Item {
    Renderer* renderer;
    const GpuMesh* mesh;
    SurfaceValues surface;
    float distance;
};

}  // namespace

void WorldPass::Draw(const Camera& cam, Vector2 targetSize) {
    Rect r = cam.pixelRect();
    // A rectangle under one pixel in either direction has nothing to show, so the camera is
    // skipped, its clear included.
    if (r.width < 1 || r.height < 1) return;
    GLint x = GLint(std::lround(r.x)), y = GLint(std::lround(r.y));
    GLsizei w = GLsizei(std::lround(r.width)), h = GLsizei(std::lround(r.height));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor; without it one camera's clear would wipe
    // the pictures of others sharing the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    View view;
    view.viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
    view.viewportSize = Vector2(float(w), float(h));
    view.cameraPosition = cam.transform()->position();
    (void)targetSize;
    Clear(cam, view);
    DrawRenderers(cam, view);
    // World canvases and effects come after the meshes because they blend over them; the camera's
    // screen-space canvases go last, with no depth test, and so lie on top.
    ui_.DrawForCamera(cam, view, true);
    DrawEffects(cam, view);
    ui_.DrawForCamera(cam, view, false);
    // Left on, it would cut later drawing, such as the overlay, to this camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
}

void WorldPass::Clear(const Camera& cam, const View& view) {
    // glClear leaves depth untouched while depth writes are masked.
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags) {
        case CameraClearFlags::SolidColor: {
            const Color& c = cam.backgroundColor;
            // Alpha is fixed at 1, whatever the background colour holds.
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Skybox: {
            // Colour is not cleared, as the sky draw fills it. With the depth test off that draw
            // writes no depth, so meshes still meet a cleared buffer.
            glClear(GL_DEPTH_BUFFER_BIT);
            const SkyLook& sky = Lighting::sky();
            glDisable(GL_DEPTH_TEST);
            glDisable(GL_BLEND);
            ctx_.sky.Use();
            // The inverse turns screen positions back into world directions.
            ctx_.sky.Set("uInvViewProj", glm::inverse(view.viewProj));
            ctx_.sky.Set("uTop", Rgb(sky.top));
            ctx_.sky.Set("uHorizon", Rgb(sky.horizon));
            ctx_.sky.Set("uGround", Rgb(sky.ground));
            // The core profile refuses to draw without a bound vertex array, even when no
            // attributes are read.
            glBindVertexArray(ctx_.emptyVao);
            ++DrawCalls();
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }
}

void WorldPass::SetLights(const Camera& cam) {
    Program& p = ctx_.lit;
    // Without a directional light the sun is black, and the default direction still has a length
    // to normalise.
    Vector3 sunDir(0, -1, 0), sunColor(0.0f);
    std::vector<Vector4> pointPos;
    std::vector<Vector3> pointColor;
    bool haveSun = false;
    for (Light* l : Light::Active()) {
        if (!l->gameObject()->activeInHierarchy()) continue;
        // A negative intensity counts as 0, so a light cannot darken the scene.
        Vector3 c = Rgb(l->color) * std::max(0.0f, l->intensity);
        if (l->type == LightType::Directional) {
            if (haveSun) continue;  // one sun
            haveSun = true;
            sunDir = l->transform()->forward();
            sunColor = c;
        } else if (pointPos.size() < 8) {
            // The range travels in the fourth component, so one array carries both place and
            // reach.
            pointPos.emplace_back(l->transform()->position(), std::max(0.0f, l->range));
            pointColor.push_back(c);
        }
    }
    p.Set("uSunDir", math::Normalized(sunDir));
    p.Set("uSunColor", sunColor);
    p.Set("uAmbient", Rgb(Lighting::ambientColor()));
    p.Set("uPointCount", int(pointPos.size()));
    // The count alone tells the shader there are none; taking the address of element 0 needs a
    // filled vector.
    if (!pointPos.empty()) {
        glUniform4fv(p.Uniform("uPointPos"), GLsizei(pointPos.size()), &pointPos[0].x);
        glUniform3fv(p.Uniform("uPointColor"), GLsizei(pointColor.size()), &pointColor[0].x);
    }
    std::vector<Vector3> fog;
    for (FogRevealer* f : FogOfWar::Revealers()) {
        if (fog.size() >= 16) break;
        Vector3 pos = f->transform()->position();
        // Packed as x, z and radius: height is left out, so a revealer clears a circle on the
        // ground plane.
        fog.emplace_back(pos.x, pos.z, std::max(0.0f, f->radius));
    }
    p.Set("uFogCount", int(fog.size()));
    if (!fog.empty()) glUniform3fv(p.Uniform("uFog"), GLsizei(fog.size()), &fog[0].x);
    (void)cam;
}

void WorldPass::DrawRenderers(const Camera& cam, const View& view) {
    std::vector<Item> opaque, transparent;
    for (Renderer* r : Renderer::All()) {
        if (!r->isDrawn() || !cam.SeesLayer(r->gameObject()->layer())) continue;
        const GpuMesh* mesh = ctx_.meshes.Get(r->drawnMesh());
        if (!mesh) continue;
        // The distance is taken to the centre of the bounds, so large or crossing transparent
        // meshes are sorted by that one point.
        Item it{r, mesh, r->surface(), glm::distance(r->bounds().center(), view.cameraPosition)};
        // Fully clear meshes are dropped. Alpha 0.5 goes to the transparent list, while 0.9995
        // counts as opaque and keeps writing depth.
        if (it.surface.color.a <= 0.0f) continue;
        (it.surface.color.a < 0.999f ? transparent : opaque).push_back(it);
    }
    // Blending depends on order, so far meshes go first. The opaque list needs no sort because the
    // depth test settles it.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });

    Program& p = ctx_.lit;
    // The program must be in use before SetLights, whose array uploads write to the current
    // program.
    p.Use();
    p.Set("uViewProj", view.viewProj);
    p.Set("uViewport", view.viewportSize);
    SetLights(cam);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // front faces turn clockwise, as the meshes are built
    // Both sides of a mesh are drawn; culling is switched on just for the outline.
    glDisable(GL_CULL_FACE);

    auto draw = [&](const Item& it) {
        const Matrix4x4& model = it.renderer->transform()->localToWorldMatrix();
        p.Set("uModel", model);
        // The inverse transpose keeps normals upright under uneven scale: with x doubled, the
        // normal (1, 1, 0) becomes (0.5, 1, 0), still square to the stretched surface.
        p.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
        p.Set("uColor", it.surface.color);
        p.Set("uEmission", Rgb(it.surface.emission));
        if (const Outline* o = OutlineOf(it.renderer->gameObject())) {
            // The outline is the mesh's back, pushed out: the mesh then covers all but the rim.
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            // Kept at 0.5 or more because 0 is the value that marks the plain mesh draw below.
            p.Set("uOutline", std::max(0.5f, o->width));
            p.Set("uOutlineColor", o->color);
            p.Set("uMeshCenter", it.renderer->drawnMesh()->bounds().center());
            glBindVertexArray(it.mesh->vao);
            ++DrawCalls();
            glDrawElements(GL_TRIANGLES, it.mesh->count, GL_UNSIGNED_INT, nullptr);
            glDisable(GL_CULL_FACE);
        }
        // The uniform keeps its value between draws, so without this the mesh itself would be
        // drawn as an outline.
        p.Set("uOutline", 0.0f);
        glBindVertexArray(it.mesh->vao);
        ++DrawCalls();
        glDrawElements(GL_TRIANGLES, it.mesh->count, GL_UNSIGNED_INT, nullptr);
    };
    glDisable(GL_BLEND);
    for (const Item& it : opaque) draw(it);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent meshes are still hidden by opaque ones but write no depth, so one cannot block
    // another that is drawn after it.
    glDepthMask(GL_FALSE);
    for (const Item& it : transparent) draw(it);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Gathers particles and trails into one list of coloured triangles and draws it in a single call,
// unsorted: particles first, then trails.
void WorldPass::DrawEffects(const Camera& cam, const View& view) {
    std::vector<float> v;
    // Seven floats per vertex, position then colour, which must match the layout of flatStream.
    auto vertex = [&](Vector3 p, const Color& c) { v.insert(v.end(), {p.x, p.y, p.z, c.r, c.g, c.b, c.a}); };
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, const Color& ca, const Color& cb) {
        // a-b at one end (colour ca), d-c at the other (colour cb).
        vertex(a, ca);
        vertex(b, ca);
        vertex(c, cb);
        vertex(a, ca);
        vertex(c, cb);
        vertex(d, cb);
    };
    const Vector3 right = cam.transform()->right(), up = cam.transform()->up();
    for (ParticleSystem* ps : ParticleSystem::Live()) {
        if (!cam.SeesLayer(ps->gameObject()->layer())) continue;
        for (const Particle& pt : ps->particles()) {
            // Offsets along the camera's right and up axes turn each square towards the camera;
            // half the size goes to either side.
            Vector3 rx = right * (pt.size * 0.5f), uy = up * (pt.size * 0.5f);
            quad(pt.position - rx - uy, pt.position + rx - uy, pt.position + rx + uy, pt.position - rx + uy, pt.color,
                 pt.color);
        }
    }
    const float now = Time::time();
    for (TrailRenderer* tr : FindObjectsOfType<TrailRenderer>()) {
        if (!tr->isActiveAndEnabled() || !cam.SeesLayer(tr->gameObject()->layer())) continue;
        const auto& pts = tr->points();
        // Each pair of neighbouring points gives one quad, so a trail with fewer than two points
        // draws nothing.
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            auto at = [&](const TrailPoint& tp, Vector3 dirAlong, float& width, Color& col) {
                // Age as a share of the trail's lifetime: born 2 seconds ago with a time of 4
                // gives 0.5, halfway from start to end width and colour. A time of 0 or less goes
                // straight to the end look.
                float t = tr->time > 0 ? math::Clamp01((now - tp.born) / tr->time) : 1.0f;
                width = math::Lerp(tr->startWidth, tr->endWidth, t);
                col = Color::Lerp(tr->startColor, tr->endColor, t);
                // Across the strip, facing the camera.
                return math::Normalized(glm::cross(dirAlong, tp.position - view.cameraPosition));
            };
            Vector3 along = pts[i + 1].position - pts[i].position;
            float wa, wb;
            Color ca, cb;
            Vector3 sa = at(pts[i], along, wa, ca), sb = at(pts[i + 1], along, wb, cb);
            // Both ends step half their own width to each side, so the strip can taper along the
            // segment.
            quad(pts[i].position - sa * wa * 0.5f, pts[i].position + sa * wa * 0.5f,
                 pts[i + 1].position + sb * wb * 0.5f, pts[i + 1].position - sb * wb * 0.5f, ca, cb);
        }
    }
    // Leaves before any GL state is touched.
    if (v.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Effects are hidden behind meshes yet write no depth, so overlapping particles blend instead
    // of cutting each other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ctx_.flat.Use();
    ctx_.flat.Set("uViewProj", view.viewProj);
    ctx_.flatStream.Draw(v);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl::detail
