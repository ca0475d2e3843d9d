/*
 * Dresses a weapon card in its weapon's icon, name and rarity color, and grows a particle effect
 * on landing. SetCardData runs after the card is created and before it is thrown.
 */
#include "raid/drop/WeaponCardDropBehavior.hpp"

#include "KillCase.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/weapons/RarityData.hpp"
#include "raid/weapons/WeaponData.hpp"

void WeaponCardDropBehavior::SetCardData(WeaponData* weapon) {
    if (!weapon) {
        engine::Log::Error("Weapon data is null!");
        return;
    }
    const RarityData* rarity = weapon->GetRarityData();
    // A weapon without rarity data gets white.
    const engine::Color main = rarity ? rarity->mainColor : engine::Color::white();
    if (engine::ui::Image* image = itemImage.get())
        image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(weapon->icon);
    if (engine::ui::Image* back = backImage.get()) back->color = main;
    if (engine::ui::Text* title = titleText.get()) title->SetText(weapon->weaponName);
    for (const auto& p : rarityParticles) {
        engine::ParticleSystem* particle = p.get();
        if (!particle) continue;
        // Just the tint changes; each particle system keeps its own transparency.
        const float alpha = particle->startColor.a;
        particle->startColor = engine::Color(main.r, main.g, main.b, alpha);
    }
}

void WeaponCardDropBehavior::OnItemLanded() {
    engine::GameObject* particle = particleObject.get();
    if (!particle) return;
    // A card that lands again restarts the growth, so two tweens do not fight over one scale.
    KillCase(scaleTweenCase);
    scaleTweenCase = Corvane::TransformTweenCases::DOScale(particle->transform(), 7.0f, 0.2f)
                         ->SetEasing(Corvane::Ease::Type::SineOut);
}

void WeaponCardDropBehavior::Unload() {
    // This tween is unknown to the base class, so it has to be stopped before the base destroys
    // the object.
    KillCase(scaleTweenCase);
    BaseDropBehavior::Unload();
}
