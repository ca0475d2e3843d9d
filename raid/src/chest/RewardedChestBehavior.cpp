#include "raid/chest/RewardedChestBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "online/ads/ADManager.hpp"
#include "raid/control/UIGamepadButton.hpp"

const int RewardedChestBehavior::IS_OPEN_HASH = engine::Animator::Hash("IsOpen");

void RewardedChestBehavior::Awake() {
    if (engine::ui::Button* button = rvButton.get()) button->onClick.Add(this, [this] { OnButtonClick(); });
    if (engine::Transform* holder = adHolder.get()) holder->SetLocalScale(engine::Vector3(0.0f));
}

void RewardedChestBehavior::LateUpdate() {
    // An advert that failed or was closed early pays nothing: the button may be pressed again.
    if (advertPending) {
        const ADManager* ads = ADManager::Instance();
        if (!ads || (!ads->hasRewardAction() && !ads->advertShowing())) advertPending = false;
    }
    engine::Transform* canvas = adCanvas.get();
    engine::Camera* camera = engine::Camera::main();
    if (!canvas || !camera) return;
    canvas->SetRotation(engine::math::LookRotation(camera->transform()->forward()));
}

void RewardedChestBehavior::Init(std::vector<::DropData> drop) {
    AbstractChestBehavior::Init(std::move(drop));
    isRewarded = true;
    advertPending = false;
}

void RewardedChestBehavior::SetOffered(bool offered) {
    if (engine::Animator* a = rvAnimator.get()) a->SetBool(IS_OPEN_HASH, offered);
    if (UIGamepadButton* focus = gamepadButton.get()) focus->SetFocus(offered);
    if (engine::Transform* holder = adHolder.get()) holder->SetLocalScale(engine::Vector3(offered ? 1.0f : 0.0f));
}

void RewardedChestBehavior::ChestApproached() {
    if (opened) return;
    SetTrigger(SHAKE_HASH);
    SetOffered(true);
}

void RewardedChestBehavior::ChestLeft() {
    if (opened) return;
    SetTrigger(IDLE_HASH);
    SetOffered(false);
}

void RewardedChestBehavior::OnButtonClick() {
    // One advert at a time, and none once the chest is open.
    if (opened || advertPending) return;
    advertPending = true;
    // The reward belongs to this chest: the service drops it when the chest is gone by then.
    ADManager::Show(this, [this] { OnAdvertRewarded(); });
    // Without the service, or before it can show, no answer comes: the button stays usable.
    if (!ADManager::Instance() || !ADManager::Instance()->hasRewardAction()) advertPending = false;
}

void RewardedChestBehavior::OnAdvertRewarded() {
    advertPending = false;
    if (opened) return;
    SetOffered(false);
    OpenChest();
}
