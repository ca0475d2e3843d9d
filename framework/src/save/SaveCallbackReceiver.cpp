/*
 * Turns application events and a timer into SaveController calls; focus loss and the timer write
 * only if a save is marked as required.
 */
#include "SaveCallbackReceiver.hpp"

#include "framework/save/SaveController.hpp"

namespace Corvane {

void SaveCallbackReceiver::OnApplicationFocus(bool focused) {
    if (!focused) SaveController::Save(false, true);
}

void SaveCallbackReceiver::OnApplicationQuit() { SaveController::OnQuit(); }

void SaveCallbackReceiver::StartAutoSave(float delay) {
    // Without this a second call would leave two timers running.
    if (autoSave_) StopCoroutine(autoSave_);
    autoSave_ = StartCoroutine(AutoSave(delay));
}

engine::Routine SaveCallbackReceiver::AutoSave(float delay) {
    for (;;) {
        co_await engine::WaitForSeconds{delay};
        SaveController::Save(false, true);
    }
}

}  // namespace Corvane
