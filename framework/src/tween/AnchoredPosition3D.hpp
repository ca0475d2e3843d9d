#pragma once
// A rectangle's anchored position with its local z, as one value.
#include "engine/ui/RectTransform.hpp"

namespace Corvane::rect_detail {

struct AnchoredPosition3DProperty {
    using Target = engine::ui::RectTransform;
    using Value = engine::Vector3;
    static Value Get(const Target& r) { return Value(r.anchoredPosition(), r.localPosition().z); }
    static void Set(Target& r, const Value& v) {
        r.SetAnchoredPosition(engine::Vector2(v));
        engine::Vector3 p = r.localPosition();
        if (p.z != v.z) r.SetLocalPosition(engine::Vector3(p.x, p.y, v.z));
    }
};

}  // namespace Corvane::rect_detail
