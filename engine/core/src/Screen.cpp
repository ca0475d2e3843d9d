/*
 * Stores the screen size, safe-area insets and sleep timeout in process-wide state, and derives
 * the safe rectangle from them on request; dpi and refresh rate are constants.
 */
#include "engine/core/Screen.hpp"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = 1280, height = 720;
    int sleepTimeout = Screen::SystemSetting;
    Vector4 safeInsets{0.0f};  // left, bottom, right, top
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetSize(int width, int height) {
    // At least one pixel each way, so dividing by the size cannot hit zero.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
float Screen::dpi() { return 96.0f; }
Rect Screen::safeArea() {
    const ScreenState& a = S();
    const Vector4& in = a.safeInsets;
    // At 1280x720 with insets of 40 left and right and 20 at the bottom, this gives x 40, y 20,
    // 1200 wide, 700 high.
    return Rect{in.x, in.y, std::max(0.0f, float(a.width) - in.x - in.z),
                std::max(0.0f, float(a.height) - in.y - in.w)};
}
void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    S().safeInsets =
        Vector4(std::max(0.0f, left), std::max(0.0f, bottom), std::max(0.0f, right), std::max(0.0f, top));
}
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }
int Screen::currentRefreshRate() { return 60; }

void Screen::Reset() {
    // Width and height deliberately keep their values.
    S().sleepTimeout = SystemSetting;
    S().safeInsets = Vector4(0.0f);
}

}  // namespace engine
