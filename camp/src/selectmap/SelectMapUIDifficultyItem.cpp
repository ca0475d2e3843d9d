/*
 * One difficulty tab: a press hands its Index to the live map panel, which calls SetSelected back
 * on its tabs; the selected tab gets the mark and stops taking presses.
 */
#include "camp/selectmap/SelectMapUIDifficultyItem.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/selectmap/SelectMapUI.hpp"

void SelectMapUIDifficultyItem::Awake() { camp_screen::Bind(OnClickButton, this, &SelectMapUIDifficultyItem::OnClick); }

void SelectMapUIDifficultyItem::SetSelected(bool selected) {
    camp_screen::SetShown(Select, selected);
    if (engine::ui::Button* button = OnClickButton.get()) button->SetInteractable(!selected);
}

void SelectMapUIDifficultyItem::OnClick() {
    if (SelectMapUI* panel = SelectMapUI::Instance()) panel->SelectMapDifficulty(Index);
    camp_sounds::Play("选中");
}
