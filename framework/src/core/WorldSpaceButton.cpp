/*
 * Makes a UI button placed in the world pressable by a ray, using a box fitted around the button's
 * graphic. While enabled, the object is registered with WorldSpaceRaycaster, which tests it
 * through Raycast and then calls Press, and later Release, to pass the pointer on to the engine
 * button. Init looks up that button and fits the box, so it runs from Awake or from
 * AddOnClickListener, whichever comes first.
 */
#include "framework/core/WorldSpaceButton.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/core/UIExtensions.hpp"
#include "framework/core/WorldSpaceRaycaster.hpp"

namespace Corvane {

void WorldSpaceButton::Awake() { Init(); }

void WorldSpaceButton::OnEnable() { WorldSpaceRaycaster::Add(this); }

void WorldSpaceButton::OnDisable() { WorldSpaceRaycaster::Remove(this); }

void WorldSpaceButton::OnRectTransformDimensionsChange() {
    // A change before Init is skipped: the button has not been looked up yet, and Init fits the
    // box itself.
    if (isInitialized_) FitBox();
}

void WorldSpaceButton::Init() {
    if (isInitialized_) return;
    isInitialized_ = true;
    button = GetComponent<engine::ui::Button>();
    if (!button) engine::Log::Error("[WorldSpaceButton]: " + gameObject()->name() + " has no Button to press");
    FitBox();
}

void WorldSpaceButton::FitBox() {
    // The image the button shows, else this object's own rectangle.
    engine::ui::RectTransform* rect = nullptr;
    if (engine::ui::Button* b = button.get(); b && b->targetGraphic) rect = b->targetGraphic->rectTransform();
    if (!rect) rect = engine::ui::RectOf(this);
    if (!rect) return;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // The bounds start inverted, so the first corner sets both of them.
    engine::Vector3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const engine::Vector3& corner : corners) {
        engine::Vector3 local = transform()->InverseTransformPoint(corner);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    boxCollider.center = (lo + hi) * 0.5f;
    // The depth is 1 local unit whatever the corners' z spread, which is 0 for a rectangle lying
    // in the local plane.
    boxCollider.size = {hi.x - lo.x, hi.y - lo.y, 1.0f};
}

engine::ListenerId WorldSpaceButton::AddOnClickListener(SimpleCallback action) {
    Init();
    engine::ui::Button* b = button.get();
    return b ? b->onClick.Add(std::move(action)) : 0;
}

void WorldSpaceButton::RemoveOnClickListener(engine::ListenerId listener) {
    if (engine::ui::Button* b = button.get()) b->onClick.Remove(listener);
}

bool WorldSpaceButton::Raycast(const engine::Ray& ray) const {
    // In local space the ray is origin + t * direction with t still the world distance, since the
    // transform is affine; the box is then an axis-aligned slab test.
    engine::Vector3 origin = transform()->InverseTransformPoint(ray.origin);
    engine::Vector3 direction = transform()->InverseTransformVector(ray.direction);
    engine::Vector3 lo = boxCollider.center - boxCollider.size * 0.5f;
    engine::Vector3 hi = boxCollider.center + boxCollider.size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity(), exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to this pair of faces, so there is nothing sensible to divide by:
        // it can only hit if its origin already lies between them.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / direction[axis];
        float t2 = (hi[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box from its latest entry to its earliest exit. If x is crossed
        // for t 2 to 5 and y for 4 to 7, enter is 4 and exit is 5, a hit; with y at 6 to 7, enter
        // 6 is past exit 5, a miss.
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    // A ray starting inside the box has a negative enter and counts as a miss.
    return enter <= exit && enter >= 0.0f && enter <= kMaxDistance;
}

void WorldSpaceButton::Press(engine::ui::PointerEventData& eventData) {
    if (engine::ui::Button* b = button.get()) b->OnPointerDown(eventData);
}

void WorldSpaceButton::Press() { UIExtensions::ClickButton(button.get()); }

void WorldSpaceButton::Release(engine::ui::PointerEventData& eventData) {
    engine::ui::Button* b = button.get();
    if (!b) return;
    b->OnPointerUp(eventData);
    // The reference is read again in case the button went away during OnPointerUp.
    if (engine::ui::Button* still = button.get()) still->OnPointerClick(eventData);
}

}  // namespace Corvane
