#pragma once
// Conversions between screen points and rect-local points, for any canvas mode.
#include <optional>
#include <string>

#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

struct RectTransformUtility {
    // `cam` null: an overlay canvas (screen pixels are canvas units).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& world);
    // The screen point of the centre of a UI object's rect, through its canvas's camera.
    static std::optional<Vector2> ScreenCenterOf(const GameObject* go);
    // The active object at "Root/Child/Leaf" from a root of the loaded scenes, or null. A step "#N"
    // takes the N-th child (from 0) whatever its name.
    static GameObject* FindByPath(const std::string& path);
    // Lets input scripts tap UI objects by path.
    static void InstallScriptTargets();
};

}  // namespace engine::ui
