/*
 * Keeps a second kind of posed figure that also carries its two guns and a backpack.
 * CreateCharacter replaces the body and then hands over to RefreshCharacter, which fills the
 * attachment points from the worn items. The head hangs on the body, but the other points belong
 * to this component and outlast a rebuild, so they must be emptied separately when no body could
 * be built.
 */
#include "raid/characters/PoseCharacter_Main.hpp"

#include "CharacterDressing.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"

namespace {

engine::Ref<PoseCharacter_Main>& Live() {
    static engine::Ref<PoseCharacter_Main> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<PoseCharacter_Main>();
    }();
    return live;
}

}  // namespace

void PoseCharacter_Main::Awake() { Live() = this; }

void PoseCharacter_Main::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

PoseCharacter_Main* PoseCharacter_Main::Instance() { return Live().get(); }

void PoseCharacter_Main::RefreshCharacter(bool IsRefreshAll) {
    BaseCharacterGraphics* body = TargetCharacterGraphics.get();
    if (IsRefreshAll || !body) return CreateCharacter();
    const dressing::Worn worn = dressing::ReadWorn();
    dressing::Attach(body->HeadRoot.get(), dressing::HeadModel(worn));
    dressing::Attach(BackpackRoot.get(), dressing::BackpackModel(worn, true));
    // Gun slot 0 goes to Weapon_1Root and slot 1 to Weapon_2Root.
    for (int i = 0; i < 2; ++i)
        dressing::Attach((i == 0 ? Weapon_1Root : Weapon_2Root).get(),
                         worn.guns[i] ? worn.guns[i]->Main_WeaponPrefab : std::string());
    dressing::Empty(MedicineRoot.get());
}

void PoseCharacter_Main::CreateCharacter() {
    if (BaseCharacterGraphics* previous = TargetCharacterGraphics.get()) {
        previous->gameObject()->SetActive(false);
        engine::Destroy(previous->gameObject());
    }
    TargetCharacterGraphics =
        dressing::BuildBody(dressing::ReadWorn(), transform(), AnimatorController, "PoseCharacter_Main");
    // Passing false with a body present takes the attachment path, so the two methods do not call
    // each other endlessly.
    if (TargetCharacterGraphics) return RefreshCharacter(false);
    // Without a body the figure carries nothing either.
    for (const auto& point : {BackpackRoot, Weapon_1Root, Weapon_2Root, MedicineRoot}) dressing::Empty(point.get());
}
