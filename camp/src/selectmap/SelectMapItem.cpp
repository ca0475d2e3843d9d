/*
 * One row of the map list: it shows a map's icon, title and weather and, when pressed, passes an
 * open map to the live panel or refuses a closed one with a toast. The panel then calls
 * SetSelected back on the rows, so a row does not mark itself.
 */
#include "camp/selectmap/SelectMapItem.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "engine/assets/AssetDatabase.hpp"

void SelectMapItem::Awake() { camp_screen::Bind(OnClickButton, this, &SelectMapItem::OnClick); }

void SelectMapItem::RefreshInfo(const MapInfo* map) {
    Item = map;
    if (engine::ui::Image* icon = IconImage.get())
        icon->sprite = map ? engine::AssetDatabase::TryGet<engine::ui::Sprite>(map->icon()) : nullptr;
    if (engine::ui::Text* name = NameText.get())
        name->SetText(!map ? "" : map->IsOpen ? map->title() : map->title() + ComingSoon);
    if (engine::ui::Image* weather = WeatherImage.get())
        weather->sprite = map ? engine::AssetDatabase::TryGet<engine::ui::Sprite>(map->WeatherSprite) : nullptr;
    // Rows are reused, so a mark left from an earlier map is cleared here.
    camp_screen::SetShown(Select, false);
}

void SelectMapItem::SetSelected(bool selected) {
    camp_screen::SetShown(Select, selected);
    // The chosen row cannot be pressed again.
    if (engine::ui::Button* button = OnClickButton.get()) button->SetInteractable(!selected);
}

void SelectMapItem::OnClick() {
    if (!Item) return;
    if (!Item->IsOpen) {
        camp_sounds::Refuse(Item->title() + ComingSoon);
        return;
    }
    if (SelectMapUI* panel = SelectMapUI::Instance()) panel->SelectMap(Item);
    camp_sounds::Play("选中");
}
