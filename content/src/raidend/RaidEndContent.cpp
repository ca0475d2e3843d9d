// The raid end's smaller pieces: asset types, the evacuation zones' behaviour, the player's hit text and
// the player's health bar.
#include "enemies/EnemyTemplates.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIAnimationClip.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/floatingtext/FloatingTextHitBehaviour.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/ui/game/EvacuationPoint.hpp"
#include "raidend/RaidEnd.hpp"

namespace content {
namespace {

// The number over the player: a world-space label that tilts back and shrinks, in the colour it is
// spawned with.
engine::GameObject* BuildPlayerHitText(engine::Transform* parent) {
    // Created with a RectTransform from the start, which makes the static_cast on the next line
    // valid.
    engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("PlayerHit", parent);
    static_cast<engine::ui::RectTransform*>(root->transform())->SetSizeDelta({220.0f, 70.0f});
    // At this scale the 220 by 70 rectangle comes to about 3.1 by 1 world units under an unscaled
    // parent (220 * 0.014 = 3.08), while the font size can stay at a sharp 52.
    root->transform()->SetLocalScale(engine::Vector3(0.014f));
    root->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    engine::GameObject* label = engine::GameObject::CreateWith<engine::ui::RectTransform>("Text", root->transform());
    engine::ui::RectOf(label)->StretchToParent();
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 52.0f;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    auto* hit = root->AddComponent<Corvane::FloatingTextHitBehavior>();
    hit->floatingText = text;
    hit->startScale = 1.4f;
    hit->delay = 0.1f;
    hit->time = 0.3f;
    hit->scaleTime = 0.3f;
    hit->disableDelay = 0.4f;
    hit->easing = Corvane::Ease::Type::QuadOut;
    hit->scaleEasing = Corvane::Ease::Type::QuadOut;
    return root;
}

}  // namespace

void RegisterRaidEndAssetTypes() {
    // Asks the database first because another module may already have registered this type name;
    // in that case the existing registration stays.
    if (!engine::AssetDatabase::IsTypeRegistered("UIAnimationClip")) engine::ui::UIAnimationClip::RegisterAssetType();
}

void AddEvacuationPoint(engine::GameObject* zone, float evacuationTime) {
    auto* point = zone->AddComponent<EvacuationPoint>();
    point->EvacuationTime = evacuationTime;
    // The text is looked up once, here, so the label has to be under the zone before this call.
    point->CountdownText = zone->GetComponentInChildren<engine::ui::Text>(true);
}

void AddRaidEndFloatingTexts(Corvane::FloatingTextController& controller) {
    // Only the builder function is stored here, not a finished object. The case name and the
    // template name are the same string.
    controller.floatingTextCases.emplace_back("PlayerHit", engine::ObjectTemplate{"PlayerHit", BuildPlayerHitText});
}

HealthbarBehaviour* BuildPlayerHealthBar(engine::Transform* parent) {
    // The enemies' bar, in the player's colour.
    const engine::ObjectTemplate* bar = engine::Templates::Find(kEnemyHealthBarTemplate);
    // Without the enemy bar template there is nothing to copy, so templates have to be registered
    // before the player's bar is built, and callers must be ready for null.
    if (!bar) return nullptr;
    engine::GameObject* go = engine::Instantiate(*bar, parent);
    go->SetName("Player Health Bar");
    auto* health = go->GetComponent<HealthbarBehaviour>();
    // Set on the new instance after it is made, so the shared template and the enemies' bars keep
    // their own colour.
    health->standartHealthbarColor = engine::Color(0.3f, 0.8f, 0.4f, 1.0f);
    return health;
}

}  // namespace content
