#pragma once
// The map panel, where every raid begins: the raid maps, the items raids can yield, the three
// difficulties with their raid time and entry fee, and the launch. The launch checks the map's scene
// before it takes the fee, stores "GameOverTime", "WorldIndex" and "DifficultyIndex", saves the
// inventory and loads the map's scene behind a progress text. A load that cannot start, stops moving
// before it is ready, or is still not done a frame after it was let through gives the fee back and
// hands the panel back to the player.
//
// Maps whose numbers a raid cannot run with (RaidLaunch::Refusal) are left out of the list, once, with
// an error line. With no open map nothing is selected and the launch button is off.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "camp/selectmap/SelectMapItem.hpp"
#include "camp/selectmap/SelectMapUIDifficultyItem.hpp"
#include "camp/selectmap/SelectMapUIDropItem.hpp"
#include "camp/ui/CampPanel.hpp"
#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"

class SelectMapUI : public engine::Component {
public:
    static constexpr float ProgressStepSeconds = 0.1f;
    static constexpr float LoadPollSeconds = 0.5f;

    // --- hooks
    void Awake() override;  // Instance; hidden, the loading frame too; binds the exit and launch buttons
    void OnDestroy() override;

    // --- operations
    void Open();
    void Exit();
    void GoMap();
    void SelectMap(const MapInfo* map);
    void SelectMapDifficulty(int difficulty);
    void RefreshMapItem();

    // --- read-only
    static SelectMapUI* Instance();
    const CampPanel& panel() const { return panel_; }
    bool launching() const { return launching_; }
    // The maps the panel offers, in library order.
    const std::vector<const MapInfo*>& Maps();

    // --- editor fields and state
    engine::Ref<engine::ui::CanvasGroup> SelfCanvasGroup;
    std::vector<engine::Ref<engine::GameObject>> Frames;
    engine::Ref<engine::ui::ScrollRect> ItemScrollRect;
    engine::Ref<engine::ui::Button> ExitButton;
    engine::Ref<engine::ui::Text> SelectMapName, DifficultyText;
    engine::Ref<engine::ui::Image> SelectMapImage;
    engine::Ref<engine::ui::Button> GoButton;
    engine::Ref<engine::ui::Text> GoButtonText;
    engine::Ref<engine::GameObject> GoMapFrame;
    engine::Ref<engine::ui::Text> GoMapText;
    engine::ObjectTemplate ItemPrefab;
    std::vector<engine::Ref<SelectMapItem>> SelectMapItems;
    std::vector<engine::Ref<SelectMapUIDifficultyItem>> SelectMapUIDifficultyItems;
    std::vector<engine::Ref<SelectMapUIDropItem>> SelectMapUIDropItems;
    const MapInfo* SelectMapInfo = nullptr;
    int DifficultyIndex = 0;
    // How the launch loads a scene by build index: the engine's asynchronous load, unless a test
    // stands in for it.
    std::function<std::shared_ptr<engine::AsyncOperation>(int)> LoadSceneAsync;

private:
    void RefreshDropItems();
    void ShowProgress(int percent);
    engine::Routine Loading(const MapInfo* map, int64_t fee);
    // The launch did not happen: the fee back, the loading frame gone, the panel usable again.
    void GiveBack(const MapInfo& map, int64_t fee);

    CampPanel panel_;
    std::vector<const MapInfo*> maps_;
    bool mapsRead_ = false;
    bool launching_ = false;
    std::shared_ptr<engine::AsyncOperation> load_;
};
