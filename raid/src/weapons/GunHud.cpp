/*
 * Holds the reload button and its fill image in one shared State, so that guns can drive the HUD
 * without owning its widgets. Before Install the getters return null and the fill setter does
 * nothing, which lets a gun be set up ahead of the HUD.
 */
#include "raid/weapons/GunHud.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    engine::Ref<engine::ui::Button> reloadButton;
    engine::Ref<engine::ui::Image> reloadFill;
    engine::Event<> installed;
    engine::Event<> gunButtonsRefresh;
    engine::Event<> medicineButtonRefresh;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void GunHud::Install(engine::ui::Button* reloadButton, engine::ui::Image* reloadFill) {
    S().reloadButton = reloadButton;
    S().reloadFill = reloadFill;
    // Raised after both references are stored, because listeners fetch the button and the fill
    // from here while they run.
    S().installed.Invoke();
}

engine::ui::Button* GunHud::ReloadButton() { return S().reloadButton.get(); }
engine::ui::Image* GunHud::ReloadFill() { return S().reloadFill.get(); }

void GunHud::SetReloadFill(float value) {
    if (engine::ui::Image* fill = ReloadFill()) fill->SetFillAmount(value);
}

void GunHud::SetButtonsShown(bool shown) {
    if (engine::ui::Button* reload = ReloadButton()) reload->gameObject()->SetActive(shown);
    // The HUD hides the attack button for good when the game does not use it: a gun coming back must
    // not bring it up.
    const GameSettings* settings = GameSettings::GetSettings();
    // Missing settings count as the attack button not being in use, so it stays hidden even when
    // `shown` is true.
    const bool attackInUse = settings && settings->UseAttackButton();
    if (AttackButtonBehavior* attack = AttackButtonBehavior::instance())
        attack->gameObject()->SetActive(shown && attackInUse);
}

// The events are handed out by reference, so callers can both subscribe to them and raise them.
engine::Event<>& GunHud::Installed() { return S().installed; }
engine::Event<>& GunHud::GunButtonsRefresh() { return S().gunButtonsRefresh; }
engine::Event<>& GunHud::MedicineButtonRefresh() { return S().medicineButtonRefresh; }
