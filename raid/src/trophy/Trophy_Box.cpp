/*
 * Gives a trophy a lid, a sound and an outline: OnOpen runs the base opening, which calls
 * OnFirstOpen the first time, and then tilts the lid.
 */
#include "raid/trophy/Trophy_Box.hpp"

#include "engine/core/Math.hpp"
#include "framework/audio/AudioController.hpp"

void Trophy_Box::OnOpen() {
    Trophy::OnOpen();
    if (engine::Transform* lid = BoxCap.get()) lid->SetLocalEulerAngles({OpenAngle, 0.0f, 0.0f});
}

void Trophy_Box::OnFirstOpen() { Corvane::AudioController::PlaySound(OpenAudio); }

// Closing only gives up the inventory's slot; the lid keeps its angle.
void Trophy_Box::OnClose() { Trophy::OnClose(); }

void Trophy_Box::OnSelect() {
    if (engine::Outline* outline = _BoxOutlinable.get()) outline->SetEnabled(true);
}

void Trophy_Box::OnCancelSelect() {
    if (engine::Outline* outline = _BoxOutlinable.get()) outline->SetEnabled(false);
}
