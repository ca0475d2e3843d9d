#pragma once
// The Android activity the game runs in, as the engine's bridge to the platform's classes reaches it (the
// player's current activity). There is one while the device says it is Android, none elsewhere.
#include <string>

#include "engine/device/NativeToast.hpp"

namespace engine {

class AndroidActivity {
public:
    static AndroidActivity* current();

    // The application context's toast, made and shown on the activity's UI thread: the call returns at
    // once and the line appears from a later frame on.
    void ShowToast(std::string text, NativeToast::Length length = NativeToast::Length::Short);
};

}  // namespace engine
