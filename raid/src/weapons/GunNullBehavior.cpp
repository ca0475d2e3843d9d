/*
 * Takes the hands off their rigs and hides the gun buttons while mounted, then reverses both when
 * unloaded. Init applies this at once and listens for the HUD being installed, so either order of
 * setup ends in the same state.
 */
#include "raid/weapons/GunNullBehavior.hpp"

#include "engine/anim/Rig.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/weapons/GunHud.hpp"

void GunNullBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData) {
    BaseGunBehavior::Init(character, weaponData);
    mounted = true;
    // The HUD may be built after the hands are mounted; it must come up with the buttons hidden.
    if (!hudListener) hudListener = GunHud::Installed().Add(this, [this] {
        if (mounted) Apply();
    });
    Apply();
}

void GunNullBehavior::Init(CharacterBehaviour* character, WeaponData* weaponData, const WeaponUpgrade*) {
    Init(character, weaponData);
}

void GunNullBehavior::Apply() {
    SetHands(0.0f);
    GunHud::SetButtonsShown(false);
}

void GunNullBehavior::OnGunUnloaded() {
    mounted = false;
    SetHands(1.0f);
    GunHud::SetButtonsShown(true);
}

void GunNullBehavior::Reload() {
    SetHands(0.0f);
    GunHud::SetButtonsShown(true);
}

void GunNullBehavior::PlaceGun(BaseCharacterGraphics* graphics) {
    if (!graphics) return;
    engine::Transform* holder = graphics->MinigunHolderTransform();
    AttachTo(holder ? holder : graphics->transform());
}

// At weight 0 the IK constraint has no influence and the animation places the hand; at 1 the
// constraint applies in full.
void GunNullBehavior::SetHands(float weight) {
    const CharacterBehaviour* character = Character();
    BaseCharacterGraphics* graphics = character ? character->Graphics() : nullptr;
    if (!graphics) return;
    for (engine::TwoBoneIKConstraint* hand : {graphics->leftHandRig.get(), graphics->rightHandRig.get()})
        if (hand) hand->weight = weight;
}
