/*
 * Gives out the one activity object only while Application reports Android, and passes its toasts
 * straight to NativeToast's queue.
 */
#include "engine/device/AndroidActivity.hpp"

#include "engine/core/Application.hpp"

namespace engine {

AndroidActivity* AndroidActivity::current() {
    static AndroidActivity activity;
    return Application::platform() == RuntimePlatform::Android ? &activity : nullptr;
}

void AndroidActivity::ShowToast(std::string text, NativeToast::Length length) {
    NativeToast::Show(std::move(text), length);
}

}  // namespace engine
