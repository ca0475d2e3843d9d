#pragma once
// The newcomer popup, shown over the camp until its bundle is taken (its row's advert button) or
// declined; both store "NewcomerReward", whose mere presence keeps the popup away for good.
#include "camp/ui/CampPanel.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"

class NewcomerRewardUI : public engine::Component {
public:
    // --- hooks
    void Awake() override;  // binds the decline button; fades in unless the reward was settled before

    // --- operations
    void Exit();  // declines: the bundle is forfeit

    // --- read-only
    const CampPanel& panel() const { return panel_; }

    // --- editor fields
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    engine::Ref<engine::ui::Button> 获取Button, 取消Button;

private:
    CampPanel panel_;
};
