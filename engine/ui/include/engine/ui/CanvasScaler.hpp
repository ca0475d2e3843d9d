#pragma once
// Sets the scale factor of the root canvas on its object from the window size: a constant factor, or one
// that scales a reference resolution to the screen, matching width, height or a blend of the two.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;  // 0 width, 1 height
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screen) const;
    // Applies it to the canvas (the layout pass calls this every frame).
    void Handle();
};

}  // namespace engine::ui
