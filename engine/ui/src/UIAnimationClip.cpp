/*
 * Loads keyframed UI tracks from an asset and applies them to an object tree at a given time. Read
 * cleans and sorts the keys, and both Evaluate and length rely on that order. Sample keeps no
 * playback state, so the caller owns the clock and any looping.
 */
#include "engine/ui/UIAnimationClip.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

// Holds the first value before the first key and the last value after the last; a track without
// keys gives 0. Between keys it is linear: with keys (0, 1) and (0.5, 2), t = 0.25 is halfway and
// gives 1.5.
float UITrack::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const UIKey &a = keys[i - 1], &b = keys[i];
            float span = b.time - a.time;
            return span > 0 ? math::Lerp(a.value, b.value, (t - a.time) / span) : b.value;
        }
    return keys.back().value;
}

void UIAnimationClip::Read(AssetReader& r) {
    r.Field("loop", loop);
    static const std::map<std::string, UIProperty> names = {
        {"scale", UIProperty::Scale}, {"scaleX", UIProperty::ScaleX}, {"scaleY", UIProperty::ScaleY},
        {"x", UIProperty::X},         {"y", UIProperty::Y},           {"rotation", UIProperty::Rotation},
        {"alpha", UIProperty::Alpha}, {"active", UIProperty::Active}};
    r.Objects("tracks", [&](AssetReader& t, size_t) {
        UITrack track;
        t.Field("path", track.path);
        if (!t.Enum("property", track.property, names) && !t.Has("property")) t.Error("property", "missing");
        std::vector<std::vector<float>> keys;
        if (t.Field("keys", keys)) {
            for (auto& k : keys) {
                // A bad key is reported and dropped; the track keeps its other keys.
                if (k.size() != 2 || !std::isfinite(k[0]) || !std::isfinite(k[1])) {
                    t.Error("keys", "each key is [time, value]");
                    continue;
                }
                // Negative times are moved to 0.
                track.keys.push_back({std::max(0.0f, k[0]), k[1]});
            }
        }
        // Stable, so keys at the same time keep their file order and form a step: at that time the
        // first one's value applies, just after it the last one's.
        std::stable_sort(track.keys.begin(), track.keys.end(), [](const UIKey& a, const UIKey& b) { return a.time < b.time; });
        tracks.push_back(std::move(track));
    });
}

// The latest key time over all tracks, 0 when there are no keys. It reads only each track's last
// key, which needs the sorted order.
float UIAnimationClip::length() const {
    float l = 0;
    for (auto& t : tracks)
        if (!t.keys.empty()) l = std::max(l, t.keys.back().time);
    return l;
}

void UIAnimationClip::Sample(GameObject* root, float time) const {
    if (!root) return;
    for (const UITrack& track : tracks) {
        // An empty path means the root itself; a path that finds nothing skips the track.
        Transform* t = track.path.empty() ? root->transform() : root->transform()->Find(track.path);
        if (!t) continue;
        float v = track.Evaluate(time);
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Read afresh for each track, so a ScaleX track and a ScaleY track on one object combine
        // instead of undoing each other.
        Vector3 s = t->localScale();
        switch (track.property) {
            case UIProperty::Scale: t->SetLocalScale(Vector3(v, v, s.z)); break;
            case UIProperty::ScaleX: t->SetLocalScale(Vector3(v, s.y, s.z)); break;
            case UIProperty::ScaleY: t->SetLocalScale(Vector3(s.x, v, s.z)); break;
            case UIProperty::X:
                // Position tracks do nothing on an object without a RectTransform.
                if (rt) rt->SetAnchoredPosition(Vector2(v, rt->anchoredPosition().y));
                break;
            case UIProperty::Y:
                if (rt) rt->SetAnchoredPosition(Vector2(rt->anchoredPosition().x, v));
                break;
            case UIProperty::Rotation: {
                Vector3 e = t->localEulerAngles();
                t->SetLocalEulerAngles(Vector3(e.x, e.y, v));
                break;
            }
            case UIProperty::Alpha:
                // A CanvasGroup takes precedence; the Graphic's own alpha is used only without
                // one.
                if (auto* g = t->gameObject()->GetComponent<CanvasGroup>())
                    g->alpha = v;
                else if (auto* gr = t->gameObject()->GetComponent<Graphic>())
                    gr->color.a = v;
                break;
            // The interpolated value is cut at one half: 0.4 deactivates the object, 0.5 activates
            // it.
            case UIProperty::Active: t->gameObject()->SetActive(v >= 0.5f); break;
        }
    }
}

void UIAnimationClip::RegisterAssetType() {
    // The check lets this be called repeatedly.
    if (!AssetDatabase::IsTypeRegistered("UIAnimationClip")) AssetDatabase::RegisterType<UIAnimationClip>("UIAnimationClip");
}

}  // namespace engine::ui
