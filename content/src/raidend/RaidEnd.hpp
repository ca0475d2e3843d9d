#pragma once
// The raid's HUD, its end screens and quit dialog, the evacuation zones and the player's health bar:
// what the raid scene builder and the player template add from here.
#include "engine/core/GameObject.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"

namespace Corvane {
class FloatingTextController;
}

namespace content {

class RaidMapLayout;

void RegisterRaidEndAssetTypes();
// The HUD canvas over the raid (central panel, map camera and views, buttons, flashes, the arrival
// frame), the quit dialog and the raid-end screen. The HUD page (UIGame) must exist already.
void BuildRaidHud(const RaidMapLayout& layout);
// The zone's behaviour on an evacuation ring (its trigger volume on the same object) and its label.
void AddEvacuationPoint(engine::GameObject* zone, float height);
// The player's hit text "PlayerHit".
void AddRaidEndFloatingTexts(Corvane::FloatingTextController& controller);
// The bar over the player, under `parent` (it detaches itself when initialised).
HealthbarBehaviour* BuildPlayerHealthBar(engine::Transform* parent);

}  // namespace content
