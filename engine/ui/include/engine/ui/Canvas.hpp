#pragma once
// The root of a drawn UI tree. Screen-space canvases size their rect to the window (divided by the scale
// factor); a camera canvas stands planeDistance in front of its camera, a world canvas wherever its
// transform puts it. A canvas below another is nested: it draws with its root's sort order unless it
// overrides sorting. A disabled canvas draws nothing and takes no hits.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;      // camera and world canvases
    float planeDistance = 100.0f;  // camera canvases
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only
    float referencePixelsPerUnit = 100.0f;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);  // screen-space canvases; at least 0.0001

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order this canvas draws in: its own when root or overriding, else its root's.
    int renderOrder() const;
    // The camera that hits against this canvas are measured with: none for overlay (and for a camera
    // canvas without camera); world canvases fall back to the main camera.
    Camera* eventCamera() const;

    // Screen point to a world point on the plane of `rect`; false when the ray misses the plane.
    bool ScreenToPlane(const RectTransform* rect, Vector2 screen, Vector3& world, float* distance = nullptr) const;

    // Places a screen-space root canvas over the window (the layout pass does this every frame).
    void UpdateRootRect();

    // Every enabled canvas, in the order they were enabled.
    static std::vector<Canvas*> allCanvases();

private:
    float scaleFactor_ = 1.0f;
};

// The nearest enabled-or-not canvas at or above `t`.
Canvas* CanvasOf(const Transform* t);

}  // namespace engine::ui
