/*
 * Finds the graphics of one canvas that lie under a screen point. Raycast turns away inactive
 * canvases and points outside the camera's viewport, then Visit walks the hierarchy from the root
 * canvas, with Walk carrying the draw counter and mask stack. Hits are appended in walk order;
 * EventSystem::RaycastAll sorts them.
 */
#include "engine/ui/GraphicRaycaster.hpp"

#include "Registry.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectMask2D.hpp"

namespace engine::ui {

void GraphicRaycaster::OnEnable() { detail::UI().raycasters.Add(this); }
void GraphicRaycaster::OnDisable() { detail::UI().raycasters.Remove(this); }
void GraphicRaycaster::OnDestroy() { detail::UI().raycasters.Remove(this); }

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

namespace {

struct Walk {
    const Canvas* canvas;
    Vector2 screen;
    Camera* cam;
    Vector3 viewDir;
    bool ignoreReversed;
    const GraphicRaycaster* module;
    std::vector<RaycastResult>* out;
    std::vector<const RectTransform*> masks;
    int depth = 0;
};

// The point is taken into each mask's local space, so rotated or scaled masks clip correctly. With
// no masks it counts as inside.
bool InsideMasks(const Walk& w, const Vector3& world) {
    for (const RectTransform* m : w.masks) {
        Vector3 local = m->InverseTransformPoint(world);
        if (!m->rect().Contains(Vector2(local))) return false;
    }
    return true;
}

void Visit(Walk& w, GameObject* go) {
    if (!go->activeInHierarchy()) return;
    // Graphics under another, disabled canvas are that canvas's business.
    auto* ownCanvas = go->GetComponent<Canvas>();
    if (ownCanvas && ownCanvas != w.canvas && !ownCanvas->enabled()) return;
    bool pushed = false;
    // The mask is pushed before the object's own graphics and popped after its children, so it
    // clips both but not siblings.
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) {
        if (auto* rt = RectOf(go)) {
            w.masks.push_back(rt);
            pushed = true;
        }
    }
    for (auto* g : go->GetComponents<Graphic>()) {
        // Counted before any test, so skipped graphics still take a number and depths found by
        // different raycasters under one root stay comparable. Parents get lower numbers than
        // their children, which draw over them.
        int depth = w.depth++;
        if (!g->isActiveAndEnabled() || !g->raycastTarget || g->canvas() != w.canvas) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector3 world;
        float dist = 0;
        if (!w.canvas->ScreenToPlane(rt, w.screen, world, &dist)) continue;
        // A zero or negative dot product means the graphic is edge-on or turned away from the view
        // direction.
        if (w.ignoreReversed && glm::dot(rt->forward(), w.viewDir) <= 0) continue;
        if (w.cam && (!w.cam->SeesLayer(go->layer()) || dist > w.cam->farClipPlane)) continue;
        Vector2 local(rt->InverseTransformPoint(world));
        if (!rt->rect().Contains(local) || !InsideMasks(w, world)) continue;
        if (!g->IsRaycastLocationValid(local) || !CanvasGroup::BlocksRaycastsAt(go->transform())) continue;
        RaycastResult r;
        r.gameObject = go;
        r.module = const_cast<GraphicRaycaster*>(w.module);
        r.distance = dist;
        r.worldPosition = world;
        r.screenPosition = w.screen;
        r.depth = depth;
        r.sortingOrder = w.canvas->renderOrder();
        // Without a camera the canvas counts as overlay, which RaycastAll places ahead of camera
        // canvases.
        r.overlay = w.cam == nullptr;
        r.cameraDepth = w.cam ? w.cam->depth : 0.0f;
        w.out->push_back(r);
    }
    for (Transform* c : go->transform()->children()) Visit(w, c->gameObject());
    if (pushed) w.masks.pop_back();
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out) const {
    const Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !isActiveAndEnabled()) return;
    Camera* cam = c->eventCamera();
    if (c->rootCanvas()->renderMode == RenderMode::ScreenSpaceCamera && cam) {
        // Points outside the camera's viewport hit nothing on its canvas.
        if (!cam->pixelRect().Contains(screen)) return;
    }
    Walk w{c, screen, cam, cam ? cam->ScreenPointToRay(screen).direction : Vector3(0, 0, 1), ignoreReversedGraphics,
           this, &out, {}, 0};
    // Depth counts from the root canvas so nested canvases interleave with it in draw order; only this
    // canvas's graphics are collected.
    Visit(w, c->rootCanvas()->gameObject());
}

}  // namespace engine::ui
