#pragma once
// A character's card on the characters page. Locked ("???", tinted preview, the level that unlocks it)
// or unlocked (name, power, the upgrade ladder with a star on each step that evolves the character,
// the buy button "UPGRADE" or "EVOLVE"). Buying plays the step's animation on the card and the
// character.
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/ui/pages/UIUpgradeAbstractPanel.hpp"

class UICharactersPanel;

class CharacterPanelUI : public UIUpgradeAbstractPanel {
public:
    void OnDestroy() override;

    void Init(CharacterData* character, UICharactersPanel* charactersPanel);
    bool IsUnlocked() const override;
    void RedrawUpgradeButton() override;
    // A character unlocked since the last show queues its unlock animation on the page.
    void OnPanelOpened() override;
    void Select() override { OnSelectButtonClicked(); }
    bool IsNextUpgradeCanBePurchased() const override;
    // The card shows a character unlocked since it was last drawn locked.
    bool IsNewCharacterOpened() const;

    // Bound to the buy button; ignored while the page's animations block the controls.
    void OnUpgradeButtonClicked();
    // Bound to the card; ignored while blocked or already selected.
    void OnSelectButtonClicked();
    void SetRequiredLevel(int level);
    void RedrawPower();

    // The card turns from locked to unlocked.
    void PlayOpenAnimation();

    CharacterData* Character() const { return character.get(); }
    bool StoredIsLocked() const { return storedIsLocked; }

    // Editor fields.
    engine::Ref<engine::ui::Image> previewImage;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Button> mainButton;
    engine::Ref<engine::GameObject> upgradesStateObject;
    engine::Color upgradeStateActiveColor = engine::Color::white();
    std::vector<engine::Ref<engine::ui::Image>> upgradesStatesImages;
    engine::Ref<engine::ui::Button> upgradesBuyButton;
    engine::Ref<engine::ui::Image> upgradesBuyButtonImage;
    engine::Ref<engine::ui::Image> upgradesBuyCurrencyImage;
    engine::Ref<engine::ui::Text> upgradesBuyButtonText;
    engine::Ref<engine::ui::Sprite> upgradesBuyButtonActiveSprite;
    engine::Ref<engine::ui::Sprite> upgradesBuyButtonDisableSprite;
    engine::Ref<engine::ui::Text> upgradesText;
    engine::Ref<engine::GameObject> upgradesMaxObject;
    engine::Ref<engine::GameObject> lockedStateObject;
    engine::Ref<engine::ui::Text> lockedStateText;
    engine::Color lockedPreviewColor = engine::Color::black();

    static CharacterPanelUI* SelectedPanel();

private:
    void RedrawUpgradeElements();
    void DrawUnlocked();
    void PlayEvolveAnimation();
    void PlayUpgradeAnimation(int step);
    void SetPreviewSprite(const CharacterStageData* stage);

    engine::Ref<CharacterData> character;
    engine::Ref<UICharactersPanel> charactersPanel;
    engine::Ref<UIGamepadButton> gamepadButton;
    bool storedIsLocked = false;
    Corvane::TweenCasePtr animationTween;
};
