#include "raid/characters/PoseCharacter.hpp"

#include "CharacterDressing.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"

namespace {

engine::Ref<PoseCharacter>& Live() {
    static engine::Ref<PoseCharacter> live = [] {
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<PoseCharacter>();
    }();
    return live;
}

void Decorate(BaseCharacterGraphics& body, const dressing::Worn& worn) {
    dressing::Attach(body.HeadRoot.get(), dressing::HeadModel(worn));
    dressing::Attach(body.BackpackRoot.get(), dressing::BackpackModel(worn, false));
    body.gameObject()->SetLayerRecursively(PoseCharacter::PoseLayer);
}

}  // namespace

void PoseCharacter::Awake() {
    if (IsInstance) Live() = this;
}

void PoseCharacter::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

PoseCharacter* PoseCharacter::Instance() { return Live().get(); }

void PoseCharacter::RefreshCharacter(bool IsRefreshAll) {
    BaseCharacterGraphics* body = TargetCharacterGraphics.get();
    if (IsRefreshAll || !body) return CreateCharacter();
    Decorate(*body, dressing::ReadWorn());
}

void PoseCharacter::CreateCharacter() {
    const dressing::Worn worn = dressing::ReadWorn();
    BaseCharacterGraphics* body = dressing::BuildBody(worn, transform(), AnimatorController, "PoseCharacter");
    if (BaseCharacterGraphics* previous = TargetCharacterGraphics.get()) {
        previous->gameObject()->SetActive(false);
        engine::Destroy(previous->gameObject());
    }
    TargetCharacterGraphics = body;
    if (body) Decorate(*body, worn);
}
