// The chests as primitives: a wooden box with a lid and a band, a soft glow while closed, the approach
// trigger ("Chest"); the standard chest's radial fill over it, the rewarded chest's advert button.
#include "bosses/BossContent.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/ui/UI.hpp"
#include "framework/core/WorldSpaceButton.hpp"
#include "raid/chest/InGameChestBehavior.hpp"
#include "raid/chest/RewardedChestBehavior.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raids/RaidLook.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kReach = 1.8f;  // the player opens it from this close

// A missing controller is passed over without a log: the animator is still added and returned, so
// the chest's reference is set either way.
engine::Animator* Animated(GameObject* go, const char* controller) {
    auto* a = go->AddComponent<engine::Animator>();
    if (auto* c = engine::AssetDatabase::TryGet<engine::AnimatorController>(controller)) a->SetController(c);
    return a;
}

// A small world canvas over the chest, leaning back like the map's labels.
GameObject* WorldCanvas(const char* name, Transform* parent, float height, engine::Vector2 size) {
    GameObject* go = engine::ui::CreateUIObject(name, parent);
    go->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    engine::ui::RectOf(go)->SetSizeDelta(size);
    go->transform()->SetLocalPosition({0.0f, height, 0.0f});
    // One canvas unit becomes a hundredth of a world unit: the fill circle's 120 by 120 is 1.2
    // across, and the advert's 260 by 90 is 2.6 by 0.9.
    go->transform()->SetLocalScale(Vector3(0.01f));
    // Sets the world rotation, so at this point the tilt is the label pitch itself and not that
    // pitch added to the parent's.
    go->transform()->SetRotation(engine::math::Euler(RaidLook::kLabelPitch, 0.0f, 0.0f));
    return go;
}

// The parts both chests share. The tag, layer and trigger sit on the root, the same object that
// the builder then gives its chest behaviour.
GameObject* Body(const char* name, Transform* parent, const char* material) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetTag("Chest");
    go->SetLayer(engine::LayerMask::NameToLayer("Default"));
    Transform* t = go->transform();
    // Centred at half its height, the box stands on the ground and ends at 0.7. The lid spans 0.69
    // to 0.87, overlapping it slightly so that no gap shows.
    RaidLook::Shape("Box", t, int(engine::PrimitiveType::Cube), {0.0f, 0.35f, 0.0f}, {1.2f, 0.7f, 0.8f}, material);
    RaidLook::Shape("Lid", t, int(engine::PrimitiveType::Cube), {0.0f, 0.78f, 0.0f}, {1.26f, 0.18f, 0.86f}, material);
    // The band is 0.04 wider and deeper than the box, so it stands out 0.02 on each side; at equal
    // size the faces would flicker through each other.
    RaidLook::Shape("Band", t, int(engine::PrimitiveType::Cube), {0.0f, 0.45f, 0.0f}, {1.24f, 0.1f, 0.84f}, "chest.band");
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(kReach);
    trigger->SetIsTrigger(true);
    return go;
}

// Fills in the fields of the common base, so it serves both chests. The behaviour must already be
// on the object.
void Wire(AbstractChestBehavior* chest, GameObject* go) {
    chest->animatorRef = Animated(go, "chest.animator");
    chest->particle = RaidLook::Disc("Glow", go->transform(), 0.02f, 1.0f, "chest.glow");
}

GameObject* BuildStandard(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = Body(kStandardChestTemplate, parent, "chest.standard");
    auto* chest = go->AddComponent<InGameChestBehavior>();
    Wire(chest, go);
    GameObject* holder = WorldCanvas("Fill Circle", go->transform(), 1.7f, {120.0f, 120.0f});
    // The dark disc is on the holder itself and the fill is its child, so the fill is drawn over
    // it.
    auto* back = holder->AddComponent<engine::ui::Image>();
    back->color = engine::Color(0.0f, 0.0f, 0.0f, 0.45f);
    ui::Skin(back, "circle");
    auto* fill = ui::Stretch("Fill", holder->transform())->AddComponent<engine::ui::Image>();
    ui::Skin(fill, "circle");
    fill->color = engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
    // The filled type is what makes the image show only part of the circle; a simple image would
    // ignore the fill amount.
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Radial360;
    fill->fillOrigin = 2;
    // The behaviour gets the holder as well as the fill, so it can treat the whole circle as one
    // and still drive the fill alone.
    chest->fillCircleHolder = holder->transform();
    chest->fillCircleImage = fill;
    chest->openDuration = 3.0f;
    return go;
}

GameObject* BuildRewarded(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = Body(kRewardedChestTemplate, parent, "chest.rewarded");
    auto* chest = go->AddComponent<RewardedChestBehavior>();
    Wire(chest, go);
    GameObject* canvas = WorldCanvas("Advert Canvas", go->transform(), 1.9f, {260.0f, 90.0f});
    // A layer between canvas and button: the canvas carries the advert's animator, while the
    // holder can be switched or moved separately.
    GameObject* holder = ui::Stretch("Advert", canvas->transform());
    engine::ui::Button* button = ui::Button("Open", holder->transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {260.0f, 90.0f}, "");
    // The button's own caption is left empty, because the text carries a sprite tag and needs a
    // rich label.
    ui::RichLabel(ui::Stretch("Label", button->transform()), 40.0f, engine::ui::TextAnchor::MiddleCenter)
        ->SetText("<sprite=1> 开箱");
    button->gameObject()->AddComponent<Corvane::WorldSpaceButton>()->button = button;
    chest->rvButton = button;
    chest->adHolder = holder->transform();
    chest->adCanvas = canvas->transform();
    // A second animator, on the canvas. The one from Wire is on the chest's root, so the advert
    // and the chest play independently.
    chest->rvAnimator = Animated(canvas, "chest.animator.advert");
    auto* focus = button->gameObject()->AddComponent<UIGamepadButton>();
    focus->buttonTag = UIGamepadButtonTag::Game;
    chest->gamepadButton = focus;
    return go;
}

}  // namespace

// BuildBossArea looks the chests up by these same constants, so this must run before a map is
// built; otherwise the chests are logged as missing and left out.
void RegisterChestTemplates() {
    engine::Templates::Register(kStandardChestTemplate, BuildStandard);
    engine::Templates::Register(kRewardedChestTemplate, BuildRewarded);
}

}  // namespace content
