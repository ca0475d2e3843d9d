#pragma once
// A weapon card on the ground: it shows the weapon and its rarity, and gives nothing when picked (the
// level's card reward counts the cards).
#include <vector>

#include "engine/core/GameObject.hpp"
#include "raid/drop/BaseDropBehavior.hpp"

namespace engine {
class ParticleSystem;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class WeaponData;

class WeaponCardDropBehavior : public BaseDropBehavior {
public:
    // No weapon logs "Weapon data is null!".
    void SetCardData(WeaponData* weapon);
    void OnItemLanded() override;
    void Unload() override;

    // --- editor fields
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Image> backImage;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::GameObject> particleObject;
    std::vector<engine::Ref<engine::ParticleSystem>> rarityParticles;

protected:
    void ApplyReward(bool autoReward) override {}

private:
    Corvane::TweenCasePtr scaleTweenCase;
};
