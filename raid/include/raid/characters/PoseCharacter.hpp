#pragma once
// The preview model of the inventory screens (the camp's warehouse, the raid's bag screen): the worn
// costume's body with its head decoration and backpack, on render layer 6, which a camera of its own
// draws into a picture on the screen. The screens turn it with the pointer.
//
// A costume that is missing, unknown or not a costume with a body template builds no body (one log line);
// with no body, re-attaching and turning do nothing.
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/characters/BaseCharacterGraphics.hpp"

class PoseCharacter : public engine::Component {
public:
    static constexpr int PoseLayer = 6;

    // --- hooks
    void Awake() override;  // Instance = this, unless IsInstance is off
    void OnDestroy() override;

    // --- operations
    // Fits the inventory's OnRefreshEvent: true (or no body yet) builds the body again, false only
    // re-attaches the head decoration and the backpack.
    void RefreshCharacter(bool IsRefreshAll);
    void CreateCharacter();

    // The screens' turning of Instance()'s body by the pointer: a horizontal drag of `dragX` adds half as
    // many degrees of yaw, after stopping the running turn-back (`turnBack`, held by the screen); the
    // release turns it back to no rotation over 0.5 s of real time (the raid's bag screen pauses the game).
    // Nothing without a body.
    static void Turn(Corvane::TweenCasePtr& turnBack, float dragX);
    static void TurnBack(Corvane::TweenCasePtr& turnBack);

    // --- read-only
    static PoseCharacter* Instance();

    // --- editor fields and state
    bool IsInstance = true;
    engine::Ref<BaseCharacterGraphics> TargetCharacterGraphics;  // none before the first build
    const engine::AnimatorController* AnimatorController = nullptr;
    engine::Ref<engine::Camera> _Camera;
};
