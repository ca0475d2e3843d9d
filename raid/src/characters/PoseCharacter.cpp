/*
 * Keeps a posed character dressed in what is currently worn and lets a drag turn it.
 * CreateCharacter builds a new body, while RefreshCharacter swaps only the attachments when a body
 * exists. The static turning methods reach the figure through Instance and share the caller's
 * tween handle, so a new turn can cancel the one before.
 */
#include "raid/characters/PoseCharacter.hpp"

#include "CharacterDressing.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace {

engine::Ref<PoseCharacter>& Live() {
    static engine::Ref<PoseCharacter> live = [] {
        // The initializer runs once, so the hook is registered once. Its inner call to Live
        // happens at reset, after the static is ready.
        engine::Loop::AddResetHook([] { Live() = {}; });
        return engine::Ref<PoseCharacter>();
    }();
    return live;
}

void Decorate(BaseCharacterGraphics& body, const dressing::Worn& worn) {
    dressing::Attach(body.HeadRoot.get(), dressing::HeadModel(worn));
    dressing::Attach(body.BackpackRoot.get(), dressing::BackpackModel(worn, false));
    // The layer is set after the attachments are added, so that the recursion reaches them too.
    body.gameObject()->SetLayerRecursively(PoseCharacter::PoseLayer);
}

}  // namespace

void PoseCharacter::Awake() {
    if (IsInstance) Live() = this;
}

void PoseCharacter::OnDestroy() {
    // Another figure may have registered since, and its reference must survive this one's
    // destruction.
    if (Live().get() == this) Live() = {};
}

PoseCharacter* PoseCharacter::Instance() { return Live().get(); }

namespace {
BaseCharacterGraphics* TurnedBody(Corvane::TweenCasePtr& turnBack) {
    // A return tween still running would write the rotation as well and work against the drag.
    if (turnBack) turnBack->Kill();
    turnBack.reset();
    PoseCharacter* pose = PoseCharacter::Instance();
    return pose ? pose->TargetCharacterGraphics.get() : nullptr;
}
}  // namespace

void PoseCharacter::Turn(Corvane::TweenCasePtr& turnBack, float dragX) {
    BaseCharacterGraphics* body = TurnedBody(turnBack);
    if (!body) return;
    engine::Vector3 angles = body->transform()->eulerAngles();
    // Half a degree per unit of drag: a dragX of 40 turns the body by 20 degrees.
    angles.y += 0.5f * dragX;
    body->transform()->SetEulerAngles(angles);
}

void PoseCharacter::TurnBack(Corvane::TweenCasePtr& turnBack) {
    BaseCharacterGraphics* body = TurnedBody(turnBack);
    if (!body) return;
    turnBack = Corvane::TransformTweenCases::DOLocalRotate(body->transform(), engine::Quaternion(1, 0, 0, 0), 0.5f, 0.0f,
                                                                  /*unscaledTime=*/true);
}

void PoseCharacter::RefreshCharacter(bool IsRefreshAll) {
    BaseCharacterGraphics* body = TargetCharacterGraphics.get();
    if (IsRefreshAll || !body) return CreateCharacter();
    Decorate(*body, dressing::ReadWorn());
}

void PoseCharacter::CreateCharacter() {
    const dressing::Worn worn = dressing::ReadWorn();
    BaseCharacterGraphics* body = dressing::BuildBody(worn, transform(), AnimatorController, "PoseCharacter");
    if (BaseCharacterGraphics* previous = TargetCharacterGraphics.get()) {
        // Destruction can wait until the end of the frame, so the old body is hidden now to avoid
        // showing two.
        previous->gameObject()->SetActive(false);
        engine::Destroy(previous->gameObject());
    }
    TargetCharacterGraphics = body;
    if (body) Decorate(*body, worn);
}
