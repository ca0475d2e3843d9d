// The pick-ups as primitives: a gold coin, a green heal box with a white cross, a flat weapon card. Each
// carries the "Item" trigger the player touches.
#include "bosses/BossContent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "raid/drop/CurrencyDropBehavior.hpp"
#include "raid/drop/HealDropBehaviour.hpp"
#include "raid/drop/WeaponCardDropBehavior.hpp"
#include "raids/RaidLook.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Makes an object into a pick-up of the given kind. Kind must have an itemCollider that takes the
// sphere trigger, which a type without one fails at compile time. The collider is added first so
// that it can be handed over.
template <class Kind>
Kind* PickUp(GameObject* go, float reach) {
    go->SetTag("Item");
    go->SetLayer(engine::LayerMask::NameToLayer("Default"));
    auto* trigger = go->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(reach);
    trigger->SetIsTrigger(true);
    auto* kind = go->AddComponent<Kind>();
    kind->itemCollider = trigger;
    return kind;
}

GameObject* BuildCoin(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = GameObject::Create(kCoinDropTemplate, parent);
    RaidLook::Shape("Coin", go->transform(), int(engine::PrimitiveType::Cylinder), {0.0f, 0.12f, 0.0f},
                    {0.32f, 0.04f, 0.32f}, "drop.coin");
    // The trigger is much wider than the coin, whose radius is 0.16, so the player collects it
    // without stepping right onto it.
    PickUp<CurrencyDropBehavior>(go, 0.5f);
    return go;
}

GameObject* BuildHeal(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = GameObject::Create(kHealDropTemplate, parent);
    Transform* t = go->transform();
    // The box ends at 0.35 and the cross bars span 0.34 to 0.38, so they are sunk in a little and
    // stand 0.03 proud, which keeps the white from flickering against the green.
    RaidLook::Shape("Box", t, int(engine::PrimitiveType::Cube), {0.0f, 0.2f, 0.0f}, {0.45f, 0.3f, 0.45f}, "drop.heal");
    RaidLook::Shape("Cross A", t, int(engine::PrimitiveType::Cube), {0.0f, 0.36f, 0.0f}, {0.3f, 0.04f, 0.09f},
                    "drop.heal.cross");
    // The first bar with its x and z sizes swapped; together they make the cross.
    RaidLook::Shape("Cross B", t, int(engine::PrimitiveType::Cube), {0.0f, 0.36f, 0.0f}, {0.09f, 0.04f, 0.3f},
                    "drop.heal.cross");
    PickUp<HealDropBehaviour>(go, 0.6f);
    return go;
}

GameObject* BuildCard(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = GameObject::Create(kWeaponCardDropTemplate, parent);
    RaidLook::Shape("Card", go->transform(), int(engine::PrimitiveType::Cube), {0.0f, 0.15f, 0.0f},
                    {0.4f, 0.03f, 0.55f}, "drop.card");
    // The only pick-up whose returned behaviour is used, since the card has one more field to
    // wire.
    auto* card = PickUp<WeaponCardDropBehavior>(go, 0.5f);
    card->particleObject = GameObject::Create("Glow", go->transform());
    // At zero scale the glow exists but can't be seen until something scales it up.
    card->particleObject->transform()->SetLocalScale(Vector3(0.0f));
    return go;
}

}  // namespace

// Drops are found by name, so the constants here and in the code that asks for them must stay the
// same.
void RegisterDropTemplates() {
    engine::Templates::Register(kCoinDropTemplate, BuildCoin);
    engine::Templates::Register(kHealDropTemplate, BuildHeal);
    engine::Templates::Register(kWeaponCardDropTemplate, BuildCard);
}

}  // namespace content
