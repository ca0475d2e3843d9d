/*
 * Shows short Android toasts. The one-argument form returns silently on other platforms; the form
 * with an activity makes no platform test, takes the current activity when given null, and logs a
 * warning instead of showing anything if there is no activity or no text.
 */
#include "online/android/AndroidProcessData.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"

void AndroidProcessData::ToastStringShow(const std::string& str) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    ToastStringShow(str, nullptr);
}

void AndroidProcessData::ToastStringShow(const std::string& str, engine::AndroidActivity* activity) {
    if (!activity) activity = engine::AndroidActivity::current();
    if (!activity) {
        engine::Log::Warning("[AndroidProcessData] There is no Android activity to show a toast on.");
        return;
    }
    if (str.empty()) {
        engine::Log::Warning("[AndroidProcessData] An empty toast is not shown.");
        return;
    }
    activity->ShowToast(str, engine::NativeToast::Length::Short);
}

void AndroidProcessData::ToastShow(const std::string& text, engine::AndroidActivity* activity) {
    ToastStringShow(text, activity);
}
