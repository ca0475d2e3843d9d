/*
 * Converts between screen points and UI rectangles, and finds UI objects by path so that input
 * scripts can aim at them. Hit tests cast a ray onto the rect's plane, bring the hit into local
 * space and compare it with rect(). A null camera means that world x and y are already screen
 * coordinates. For scripts, FindByPath feeds ScreenCenterOf through the resolver set by
 * InstallScriptTargets.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/SceneManager.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                               const Camera* cam, Vector3& world) {
    if (!rect) return false;
    Vector3 n = rect->forward();
    Vector3 o, d;
    if (cam) {
        Ray r = cam->ScreenPointToRay(screen);
        o = r.origin;
        d = r.direction;
    } else {
        // The ray runs straight along z, so the hit keeps the screen's x and y; the starting depth
        // affects t but not the hit point.
        o = Vector3(screen, rect->position().z - 1000.0f);
        d = Vector3(0, 0, 1);
    }
    float den = glm::dot(n, d);
    // The ray is parallel to the rect's plane, as with a rect seen edge-on, and dividing by den
    // would give a useless distance.
    if (std::fabs(den) < 1e-6f) return false;
    float t = glm::dot(rect->position() - o, n) / den;
    // With a camera, a negative t is a hit behind the ray's origin. Without one the ray's start is
    // arbitrary, so the sign means nothing.
    if (cam && t < 0) return false;
    world = o + d * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                               const Camera* cam, Vector2& local) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, w)) return false;
    local = Vector2(rect->InverseTransformPoint(w));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, cam, local) && rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& world) {
    if (!cam) return Vector2(world);
    return Vector2(cam->WorldToScreenPoint(world));
}

std::optional<Vector2> RectTransformUtility::ScreenCenterOf(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    const RectTransform* rt = RectOf(go);
    Vector3 world = go->transform()->position();
    // Uses the middle of the rect, because position() is the pivot and may lie on an edge or
    // outside.
    if (rt) world = rt->TransformPoint(Vector3(rt->rect().center(), 0.0f));
    Canvas* c = CanvasOf(go->transform());
    const Camera* cam = c ? c->eventCamera() : Camera::main();
    // A canvas with no event camera is fine, since its world coordinates serve as screen ones; an
    // object under no canvas needs the main camera.
    if (!c && !cam) return std::nullopt;
    return WorldToScreenPoint(cam, world);
}

namespace {

// The child a path step names: "#N" is the N-th child (rows made from one template share a name),
// anything else the first child of that name.
Transform* ChildByStep(const Transform* parent, std::string_view step) {
    // The index counts from zero, so "#2" is the third child. A malformed one such as "#2x" fails
    // outright and is not tried as a name.
    if (step.size() > 1 && step.front() == '#') {
        int index = -1;
        auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), index);
        if (ec != std::errc() || end != step.data() + step.size() || index < 0 || index >= parent->childCount())
            return nullptr;
        return parent->GetChild(index);
    }
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == step) return parent->GetChild(i);
    return nullptr;
}

}  // namespace

// For "/Menu/Rows/#2" the root name is "Menu" and the rest is walked step by step. If the walk
// fails or ends on an inactive object, the next root of the same name is tried, but there is no
// backtracking among same-named children inside a root.
GameObject* RectTransformUtility::FindByPath(const std::string& path) {
    std::string_view p = path;
    while (p.starts_with('/')) p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    for (Scene* s : SceneManager::LoadedScenes())
        for (GameObject* root : s->GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            Transform* t = root->transform();
            for (std::string_view left = rest; t && !left.empty();) {
                const size_t cut = left.find('/');
                t = ChildByStep(t, left.substr(0, cut));
                left = cut == std::string_view::npos ? std::string_view() : left.substr(cut + 1);
            }
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    return nullptr;
}

void RectTransformUtility::InstallScriptTargets() {
    // The path is resolved anew on each call, so objects created after installation can be found;
    // a failed lookup yields nullopt.
    InputScript::SetTargetResolver([](const std::string& path) { return ScreenCenterOf(FindByPath(path)); });
}

}  // namespace engine::ui
