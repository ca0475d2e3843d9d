/*
 * Runs the map panel from choosing a map to leaving for its raid. Open fills the rows and picks
 * the first open map; picking a map refreshes the drops and resets the difficulty, which in turn
 * sets the time, caption and button. GoMap charges the fee, stores the raid's values, saves and
 * starts Loading, which either activates the new scene or hands over to GiveBack to undo the
 * launch. While launching_ is set, Open, Exit and GoMap do nothing.
 */
#include "camp/selectmap/SelectMapUI.hpp"

#include <algorithm>

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/selectmap/RaidLaunch.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/messages/MessageUI.hpp"
#include "raid/inventory/InventoryManager.hpp"

namespace {

engine::Ref<SelectMapUI>& Live() { return camp_screen::Live<SelectMapUI>(); }

}  // namespace

SelectMapUI* SelectMapUI::Instance() { return Live().get(); }

void SelectMapUI::Awake() {
    Live() = this;
    panel_.group = SelfCanvasGroup;
    panel_.frames = Frames;
    panel_.HideNow();
    camp_screen::SetShown(GoMapFrame, false);
    camp_screen::Bind(ExitButton, this, &SelectMapUI::Exit);
    camp_screen::Bind(GoButton, this, &SelectMapUI::GoMap);
}

void SelectMapUI::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

const std::vector<const MapInfo*>& SelectMapUI::Maps() {
    if (mapsRead_) return maps_;
    // Set before the read, so the library is asked once and an empty result is kept as well.
    mapsRead_ = true;
    engine::DataLibrary* library = InventoryManager::Data();
    if (!library) return maps_;
    for (const MapInfo* map : library->GetAllOfType<MapInfo>()) {
        // A map refused here gets no row, which keeps fees and raid times within the limits that
        // the casts further down count on.
        if (const std::string why = RaidLaunch::Refusal(*map); !why.empty()) {
            engine::Log::Error("[SelectMap] The map \"" + map->title() + "\" is left out: " + why + ".");
            continue;
        }
        maps_.push_back(map);
    }
    return maps_;
}

// ------------------------------------------------------------------ opening and closing

void SelectMapUI::Open() {
    if (launching_) return;
    camp_screen::SetShown(GoMapFrame, false);
    // Rows come first: SelectMap finds the row to mark by the map it holds.
    RefreshMapItem();
    const std::vector<const MapInfo*>& maps = Maps();
    auto open = std::find_if(maps.begin(), maps.end(), [](const MapInfo* m) { return m->IsOpen; });
    SelectMap(open == maps.end() ? nullptr : *open);
    camp_sounds::Play("buttonSound");
    panel_.Open(*this);
}

void SelectMapUI::Exit() {
    if (launching_) return;
    camp_sounds::Play("buttonSound");
    // The inventory is saved from the callback given to the closing sequence, not at the press.
    panel_.Close(*this, [] {
        if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
    });
}

// ------------------------------------------------------------------ maps and difficulties

void SelectMapUI::RefreshMapItem() {
    camp_screen::HideRows(SelectMapItems);
    engine::ui::ScrollRect* view = ItemScrollRect.get();
    engine::ui::RectTransform* content = view ? view->content.get() : nullptr;
    const std::vector<const MapInfo*>& maps = Maps();
    for (size_t i = 0; i < maps.size(); ++i) {
        SelectMapItem* row = camp_screen::RowAt(content, ItemPrefab, SelectMapItems, int(i), "SelectMap");
        if (!row) return;
        row->RefreshInfo(maps[i]);
    }
}

void SelectMapUI::SelectMap(const MapInfo* map) {
    if (map && !map->IsOpen) return;  // closed maps are refused by their rows
    SelectMapInfo = map;
    // With no map, the test on map keeps a row with a null Item from counting as selected.
    for (const auto& row : SelectMapItems)
        if (row) row->SetSelected(map && row->Item == map);
    if (engine::ui::Text* name = SelectMapName.get()) name->SetText(map ? map->title() : "暂无开放的地点");
    if (engine::ui::Image* image = SelectMapImage.get()) {
        image->sprite = map ? engine::AssetDatabase::TryGet<engine::ui::Sprite>(map->icon()) : nullptr;
        image->gameObject()->SetActive(map != nullptr);
    }
    RefreshDropItems();
    // A new map starts at the free difficulty; this call also refreshes the texts and the button,
    // so it must follow the change of SelectMapInfo.
    SelectMapDifficulty(0);
}

void SelectMapUI::RefreshDropItems() {
    std::vector<InventoryItem*> items;
    if (engine::DataLibrary* library = InventoryManager::Data()) items = library->GetAllOfType<InventoryItem>();
    std::erase_if(items, [](const InventoryItem* item) { return item->IsShop; });
    // Best quality first, then dearest; full ties keep the library's order.
    std::stable_sort(items.begin(), items.end(), [](const InventoryItem* a, const InventoryItem* b) {
        if (a->Quality != b->Quality) return a->Quality > b->Quality;
        return a->Cost > b->Cost;
    });
    // The cells are fixed: with 8 cells and 5 items the last 3 are hidden, and with 20 items only
    // the first 8 are shown.
    for (size_t i = 0; i < SelectMapUIDropItems.size(); ++i) {
        SelectMapUIDropItem* cell = SelectMapUIDropItems[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(i < items.size());
        if (i < items.size()) cell->RefreshInfo(items[i]);
    }
}

void SelectMapUI::SelectMapDifficulty(int difficulty) {
    if (!RaidLaunch::IsDifficulty(difficulty)) {
        engine::Log::Warning("[SelectMap] There is no difficulty " + std::to_string(difficulty) + ".");
        return;
    }
    DifficultyIndex = difficulty;
    const SelectMapUIDifficultyItem* chosen = nullptr;
    for (const auto& tab : SelectMapUIDifficultyItems) {
        if (!tab) continue;
        tab->SetSelected(tab->Index == difficulty);
        if (tab->Index == difficulty) chosen = tab.get();
    }
    const MapInfo* map = SelectMapInfo;
    if (engine::ui::Text* text = DifficultyText.get()) {
        const std::string info = chosen ? chosen->Info : std::string();
        // Whole minutes, rounded down: 1790 seconds show as 29.
        text->SetText(map ? info + "[" + std::to_string(RaidLaunch::RaidSeconds(*map, difficulty) / 60) + "分钟]" : "");
    }
    if (engine::ui::Text* caption = GoButtonText.get())
        caption->SetText(map ? RaidLaunch::Caption(*map, difficulty) : RaidLaunch::FreeCaption);
    if (engine::ui::Button* go = GoButton.get()) go->SetInteractable(map != nullptr);
}

// ------------------------------------------------------------------ the launch

void SelectMapUI::GoMap() {
    const MapInfo* map = SelectMapInfo;
    if (launching_ || !map) return;
    // Checked before the fee is taken, so a map with no usable scene costs nothing.
    if (!RaidLaunch::IsRaidScene(map->SceneIndex)) {
        engine::Log::Error("[SelectMap] The map \"" + map->title() + "\" names scene " +
                           std::to_string(map->SceneIndex) + ", which is not a raid scene of the build list.");
        camp_sounds::Refuse("该地点暂时无法前往！");
        return;
    }
    const int64_t fee = RaidLaunch::Fee(*map, DifficultyIndex);
    // A free entry skips the charge; a failed charge leaves the panel usable, since launching_ is
    // not yet set.
    if (fee > 0 && !InventoryManager::RemoveCost(int(fee))) {
        Corvane::MessageUI::HaveShowMessage("营地币不足！无法支付费用！");
        return;
    }
    launching_ = true;
    for (const auto& frame : Frames) camp_screen::SetShown(frame, false);
    if (engine::ui::Text* text = GoMapText.get()) text->SetText("正在前往" + map->title() + "(0%)");
    RaidLaunch::StoreKeys(*map, DifficultyIndex);
    camp_screen::SetShown(GoMapFrame, true);
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = false;
    // Saved after the charge, while this scene still stands.
    if (InventoryManager* inventory = InventoryManager::Instance()) inventory->Save();
    StartCoroutine(Loading(map, fee));
}

void SelectMapUI::ShowProgress(int percent) {
    if (engine::ui::Text* text = GoMapText.get(); text && SelectMapInfo)
        text->SetText("正在前往" + SelectMapInfo->title() + "(" + std::to_string(percent) + "%)");
}

// The fee comes in as charged, so a refund does not depend on the difficulty selected by then.
engine::Routine SelectMapUI::Loading(const MapInfo* map, int64_t fee) {
    load_ = LoadSceneAsync ? LoadSceneAsync(map->SceneIndex) : engine::SceneManager::LoadSceneAsync(map->SceneIndex);
    if (!load_) {
        GiveBack(*map, fee);
        co_return;
    }
    // Held back so the scene cannot take over before the counter has run to 100.
    load_->allowSceneActivation = false;
    // The counter runs through one second whatever the load does.
    for (int percent = 10; percent <= 100; percent += 10) {
        ShowProgress(percent);
        co_await engine::WaitForSeconds{ProgressStepSeconds};
    }
    float seen = load_->progress();
    while (load_->progress() < 0.9f) {
        co_await engine::WaitForSeconds{LoadPollSeconds};
        // One poll without progress gives up: 0.4 followed by 0.4 undoes the launch, while 0.6
        // becomes the new mark and polling goes on.
        if (load_->progress() <= seen && load_->progress() < 0.9f) {  // dropped: it no longer moves
            GiveBack(*map, fee);
            co_return;
        }
        seen = load_->progress();
    }
    load_->allowSceneActivation = true;
    // Activation gets a frame to take effect before the outcome is judged.
    co_await engine::NextFrame{};
    // A load that went through has replaced this scene, and this routine with it.
    if (load_->isDone()) {
        ShowProgress(100);
        co_return;
    }
    GiveBack(*map, fee);
}

// Reverses GoMap's steps: the operation is dropped, the fee paid back, and launching_ and the
// frames restored so the panel can be used again. The stored raid keys stay, and the next launch
// overwrites them.
void SelectMapUI::GiveBack(const MapInfo& map, int64_t fee) {
    engine::Log::Error("[SelectMap] The scene of \"" + map.title() + "\" could not be loaded; the launch is undone.");
    load_.reset();
    if (fee > 0) InventoryManager::AddCost(int(fee));
    launching_ = false;
    camp_screen::SetShown(GoMapFrame, false);
    for (const auto& frame : Frames) camp_screen::SetShown(frame, true);
    if (engine::ui::CanvasGroup* group = SelfCanvasGroup.get()) group->interactable = true;
    camp_sounds::Refuse(fee > 0 ? "前往失败，入场费已退还！" : "前往失败！");
}
