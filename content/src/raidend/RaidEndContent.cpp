// The raid end's smaller pieces: asset types, the evacuation zones' behaviour, the player's hit text and
// the player's health bar.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAnimationClip.hpp"
#include "enemies/EnemyTemplates.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/ui/game/EvacuationPoint.hpp"
#include "raidend/RaidEnd.hpp"

namespace content {
namespace {

// The enemies' hit text under a name of its own (its pool is named after it); the colour comes with
// each spawn.
engine::GameObject* BuildPlayerHitText(engine::Transform* parent) {
    const Corvane::FloatingTextCase enemyHit = EnemyHitText();
    engine::GameObject* root = enemyHit.FloatingTextBehavior().build(parent);
    root->SetName("PlayerHit");
    return root;
}

}  // namespace

void RegisterRaidEndAssetTypes() {
    if (!engine::AssetDatabase::IsTypeRegistered("UIAnimationClip")) engine::ui::UIAnimationClip::RegisterAssetType();
}

void AddEvacuationPoint(engine::GameObject* zone, float evacuationTime) {
    auto* point = zone->AddComponent<EvacuationPoint>();
    point->EvacuationTime = evacuationTime;
    point->CountdownText = zone->GetComponentInChildren<engine::ui::Text>(true);
}

void AddRaidEndFloatingTexts(Corvane::FloatingTextController& controller) {
    controller.floatingTextCases.emplace_back("PlayerHit", engine::ObjectTemplate{"PlayerHit", BuildPlayerHitText});
}

HealthbarBehaviour* BuildPlayerHealthBar(engine::Transform* parent) {
    const engine::ObjectTemplate* bar = engine::Templates::Find(kEnemyHealthBarTemplate);
    if (!bar) return nullptr;
    engine::GameObject* go = engine::Instantiate(*bar, parent);
    go->SetName("Player Health Bar");
    auto* health = go->GetComponent<HealthbarBehaviour>();
    health->standartHealthbarColor = engine::Color(0.3f, 0.8f, 0.4f, 1.0f);
    return health;
}

}  // namespace content
