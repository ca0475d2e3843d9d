/*
 * Turns three toggles into a sky choice: 0 follows the clock, 1 is day, 2 is night. Awake attaches
 * the handlers, Start restores the saved choice through the same toggles, and a toggle that turns
 * on saves its mode, sets the scene manager's automatic flag, switches the sky and plays the
 * button clip.
 */
#include "camp/scene/SkyToggleGroup.hpp"

#include "CampSounds.hpp"
#include "camp/scene/MainSceneManager.hpp"
#include "engine/storage/KeyValueSave.hpp"

namespace {

void Choose(int32_t mode, bool automatic, bool isDay) {
    // Saved first, so the choice is kept even when no scene manager is live.
    engine::KeyValueSave::Save(SkyToggleGroup::Key, mode);
    if (MainSceneManager* manager = MainSceneManager::Instance()) {
        manager->SkyAuto = automatic;
        manager->SwitchSky(isDay);
    }
    camp_sounds::Play("buttonSound");
}

}  // namespace

void SkyToggleGroup::Awake() {
    if (engine::ui::Toggle* t = Toggle_Auto.get()) t->onValueChanged.Add(this, [this](bool on) { OnToggle_Auto(on); });
    if (engine::ui::Toggle* t = Toggle_Day.get()) t->onValueChanged.Add(this, [this](bool on) { OnToggle_Day(on); });
    if (engine::ui::Toggle* t = Toggle_Night.get())
        t->onValueChanged.Add(this, [this](bool on) { OnToggle_Night(on); });
}

void SkyToggleGroup::Start() {
    const int32_t mode = engine::KeyValueSave::Load<int32_t>(Key, 0);
    // A stored number other than 1 or 2 falls back to automatic.
    engine::ui::Toggle* chosen = mode == 1 ? Toggle_Day.get() : mode == 2 ? Toggle_Night.get() : Toggle_Auto.get();
    if (chosen) chosen->SetIsOn(true);  // already on: nothing runs
}

void SkyToggleGroup::OnToggle_Auto(bool on) {
    if (on) Choose(0, true, MainSceneManager::IsDayNow());
}

void SkyToggleGroup::OnToggle_Day(bool on) {
    if (on) Choose(1, false, true);
}

void SkyToggleGroup::OnToggle_Night(bool on) {
    if (on) Choose(2, false, false);
}
