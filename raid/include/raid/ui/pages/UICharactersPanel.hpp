#pragma once
// The characters page: one card per character of its database. Cards queue short animations when the
// page opens (a newly unlocked character first); they run one after another, each scrolled into view,
// while clicks are ignored.
#include <vector>

#include "framework/pool/Pool.hpp"
#include "raid/characters/CharacterDynamicAnimation.hpp"
#include "raid/characters/CharactersDatabase.hpp"
#include "raid/ui/pages/CharacterPanelUI.hpp"
#include "raid/ui/pages/UIUpgradesAbstractPage.hpp"

class UICharactersPanel : public UIUpgradesAbstractPage<CharacterPanelUI, CharacterData> {
public:
    static constexpr float kScrollSpeed = 2500.0f;  // units per second of the animations' scrolling

    void OnDestroy() override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void EnableGamepadButtonTag() override;
    void HidePage(Corvane::SimpleCallback onHidden) override;
    int SelectedIndex() const override;
    CharacterPanelUI* GetPanel(const CharacterData* data) const override;

    // Some card shows a newly unlocked character or can buy its next upgrade.
    bool IsAnyActionAvailable() const;
    // Queues one animation for the next run.
    static void AddAnimation(CharacterDynamicAnimation animation);
    static bool IsControlBlocked();
    bool IsAnimationPlaying() const { return isAnimationPlaying; }

    Corvane::Pool* StageStarPool() const { return stageStarPool.get(); }

    // Editor fields.
    engine::ObjectTemplate stageStarPrefab;
    engine::Ref<CharactersDatabase> charactersDatabase;

private:
    engine::Routine PlayAnimations();
    engine::Routine ScrollTo(float x);
    void SetControlBlocked(bool blocked);

    std::unique_ptr<Corvane::Pool> stageStarPool;
    bool isAnimationPlaying = false;
    engine::RoutineHandle animationCoroutine;
};
