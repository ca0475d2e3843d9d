#pragma once
// The device's own toast, as the phone shows it: a short system line over the game, one at a time, queued
// behind each other. Show posts the text to the device's UI thread and returns at once; the line appears
// from the next frame on, for its length in real time, and is logged when it appears. It is drawn as a
// strip near the bottom of the screen, above the game, and takes no presses.
#include <string>

namespace engine {

struct NativeToastLine {
    std::string text;
    float shownAt = 0;  // Time::realtimeSinceStartup() when it appeared
    float until = 0;    // and when it goes
};

class NativeToast {
public:
    enum class Length { Short, Long };
    static constexpr float kShortSeconds = 2.0f;
    static constexpr float kLongSeconds = 3.5f;

    static void Show(std::string text, Length length = Length::Short);
    // The line on screen now, or null.
    static const NativeToastLine* showing();
    // Lines posted and not yet shown.
    static int queued();
};

}  // namespace engine
