#pragma once
// Native Android toasts for the results of login and gift codes, made through the engine's bridge to the
// platform's classes and shown on the activity's UI thread: the call returns at once and the line
// appears from a later frame on. Off Android the one-argument form does nothing, silently.
#include <string>

#include "engine/device/AndroidActivity.hpp"

class AndroidProcessData {
public:
    static void ToastStringShow(const std::string& str);
    // No activity: the current one. No activity at all, or an empty text: logged, nothing shown.
    static void ToastStringShow(const std::string& str, engine::AndroidActivity* activity);
    static void ToastShow(const std::string& text, engine::AndroidActivity* activity);
};
