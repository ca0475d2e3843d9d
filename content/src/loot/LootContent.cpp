// The loot's asset types and templates, the raid's budgets, the finder and its part of the HUD.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/ui/UI.hpp"
#include "loot/Loot.hpp"
#include "loot/LootData.hpp"
#include "raid/trophy/SearchHud.hpp"
#include "raid/trophy/SearchInteraction.hpp"
#include "raid/trophy/TrophyManager.hpp"
#include "ui/Widgets.hpp"

namespace content {

void RegisterBagCellTemplate();
void RegisterTrophyBodyTemplate();

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kFinderRange = 14.0f;  // the markers' reach; what is offered must be within 1.5
constexpr float kFinderPulseSeconds = 0.1f;
constexpr float kMarkerSize = 24.0f;

GameObject* BuildSearchPoint(Transform* parent) {
    GameObject* go = ui::Rect(kSearchPointTemplate, parent, {0.5f, 0.5f}, {0, 0}, {kMarkerSize, kMarkerSize});
    auto* marker = go->AddComponent<SearchPoint>();
    marker->_Image = ui::Skin(ui::Panel(go, engine::Color::white(), false), "searchMarker");
    marker->_RectTransform = engine::ui::RectOf(go);
    // Just below the target's foot on the screen, so the container and its label stay in sight.
    engine::ui::RectOf(go)->SetPivot({0.5f, 1.2f});
    go->SetActive(false);
    return go;
}

}  // namespace

void RegisterLootAssetTypes() {
    engine::AssetDatabase::RegisterType<LootContainerKind>("LootContainerKind");
    engine::AssetDatabase::RegisterType<LootBudgets>("LootBudgets");
}

void RegisterLootTemplates() {
    RegisterBagCellTemplate();
    RegisterTrophyBodyTemplate();
    engine::Templates::Register(kSearchPointTemplate, BuildSearchPoint);
}

TrophyManager* BuildLootBudgets(GameObject* game, const std::string& map) {
    auto* budgets = game->AddComponent<TrophyManager>();
    const std::string name = "loot.budgets." + map;
    const LootBudgets* data = engine::AssetDatabase::TryGet<LootBudgets>(name);
    if (!data) {
        engine::Log::Error("[Loot] No budgets \"" + name + "\": only General items are found on this map");
        return budgets;
    }
    budgets->LegendaryProb = data->Legendary;
    budgets->LegendaryADProb = data->LegendaryAD;
    budgets->RareProb = data->Rare;
    budgets->RefineProb = data->Refine;
    return budgets;
}

SearchHud* BuildSearchHud(Transform* hudPage) {
    GameObject* root = ui::Stretch("SearchHud", hudPage);
    auto* hud = root->AddComponent<SearchHud>();
    // Markers under the button: the button is what the thumb goes for.
    GameObject* markers = ui::Stretch("SearchPoints", root->transform());
    hud->SearchPointPrefab = *engine::Templates::Find(kSearchPointTemplate);
    hud->SearchPoints.emplace_back(
        engine::Instantiate(hud->SearchPointPrefab, markers->transform())->GetComponent<SearchPoint>());
    // Where the right thumb rests: under the gun buttons, right of the reload button.
    engine::ui::Button* button = ui::Button("InteractionButton", root->transform(), {1, 0}, {-60, 290}, {170, 170}, "");
    ui::Skin(button->GetComponent<engine::ui::Image>(), "interactTrophy");
    hud->InteractionButton = button;
    for (const char* sprite : {"interactTrophy", "interactTrophy", "interactDoor"})
        hud->InteractionSprites.emplace_back(engine::AssetDatabase::TryGet<engine::ui::Sprite>(sprite));
    return hud;
}

void AddFinder(GameObject* player) {
    GameObject* go = GameObject::Create("Finder", player->transform());
    go->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* sensor = go->AddComponent<engine::RangeSensor>();
    sensor->SetRange(kFinderRange);
    sensor->SetPulseInterval(kFinderPulseSeconds);
    // Closed doors stand on the obstacle layer (they cut the navigation mesh), containers on their own.
    sensor->SetDetectsOnLayers(engine::LayerMask::GetMask({"Interactable", "Obstacle"}));
    sensor->SetTagFilter({"Trophy", "Door"});
    auto* finder = player->AddComponent<SearchInteraction>();
    finder->rangeSensor = sensor;
}

}  // namespace content
