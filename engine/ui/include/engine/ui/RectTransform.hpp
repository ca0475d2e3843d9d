#pragma once
// A transform laid out as a rectangle inside its parent's rectangle: anchors (fractions of the parent's
// rect), a pivot (fraction of its own rect), an anchored position (pivot offset from the anchor point) and a
// size delta (size beyond the anchors' span). Local x/y follow from these; local z, scale and rotation are
// the transform's own. Sibling order is draw and hit order (later children on top).
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
public:
    void OnTransformParentChanged() override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);  // keeps the anchored position, so the rect moves around the new pivot
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rect `size` long along `axis` without touching the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends at one parent edge and places the rect `inset` from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the parent's whole rect.
    void StretchToParent();

    // In local space, the pivot at the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    void GetWorldCorners(Vector3 out[4]) const;
    // The world corners' axis-aligned bounds in x and y.
    Rect worldRect() const;
    // The parent's rect, or an empty rect at the origin under a plain transform.
    Rect parentRect() const;

    // Brings local x/y in line with the anchors after the parent's rect changed; the layout pass calls it
    // for every rect, setters for their own subtree.
    void Apply();

protected:
    void OnLocalChanged() override;

private:
    Vector2 AnchorReference() const;
    void NotifyIfResized();
    Vector2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vector2 anchoredPosition_{0.0f}, sizeDelta_{100.0f, 100.0f};
    Rect lastRect_{};
    bool applying_ = false;
};

// A new active UI object (with a RectTransform) under `parent`, in the parent's scene.
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);
// The object's RectTransform, or null when it has a plain transform.
RectTransform* RectOf(const GameObject* go);
RectTransform* RectOf(const Component* c);

}  // namespace engine::ui
