#pragma once
// The screen the game draws on: size, density, safe area, sleep time-out and refresh rate.
#include "engine/core/Math.hpp"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);  // the window (or the headless default 1280x720)
    static float dpi();
    static Rect safeArea();  // the window less the safe-area insets
    // Pixels a notch or rounded corners take from each edge (none by default; a run setting and tests).
    static void SetSafeAreaInsets(float left, float bottom, float right, float top);
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    static int currentRefreshRate();
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    // The sleep time-out and the insets (the size stays: it is the window's).
    static void Reset();
};

}  // namespace engine
