// The raid's object templates.
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/render/Mesh.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raids/RaidColliders.hpp"
#include "raids/RaidLook.hpp"
#include "raids/RaidScenes.hpp"

namespace content {
namespace {

// The player character: a blue capsule with a head and a backpack, its trigger volume and its agent.
engine::GameObject* BuildPlayer(engine::Transform* parent) {
    // The root carries the layer, the tag and all the behaviour. The body, head and backpack are
    // child shapes that only give the character its look.
    engine::GameObject* root = engine::GameObject::Create(kPlayerTemplate, parent);
    root->SetLayer(engine::LayerMask::NameToLayer("Player"));
    root->SetTag("Player");
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.4f);
    agent->SetHeight(1.8f);
    agent->SetSpeed(5.0f);
    // The centre at 0.9 is half the height of 1.8, so the volume stands on the root's origin and
    // reaches y 1.8. Radius and height repeat the agent's values above; change them together, or
    // the trigger and the walking size drift apart.
    RaidColliders::Capsule(root, 0.4f, 1.8f, {0.0f, 0.9f, 0.0f}, true);
    root->AddComponent<CharacterBehaviour>();
    using engine::PrimitiveType;
    RaidLook::Shape("Body", root->transform(), int(PrimitiveType::Capsule), {0.0f, 0.8f, 0.0f}, {0.8f, 0.8f, 0.8f},
                    RaidLook::kPlayerBody);
    RaidLook::Shape("Head", root->transform(), int(PrimitiveType::Sphere), {0.0f, 1.75f, 0.0f}, {0.45f, 0.45f, 0.45f},
                    RaidLook::kPlayerHead);
    // The negative z puts the backpack behind the root's centre, which shows the way the character
    // faces.
    RaidLook::Shape("Backpack", root->transform(), int(PrimitiveType::Cube), {0.0f, 1.05f, -0.42f},
                    {0.55f, 0.6f, 0.3f}, RaidLook::kPlayerBackpack);
    return root;
}

}  // namespace

// Hands over the builder function, not a finished player.
void RegisterRaidTemplates() { engine::Templates::Register(kPlayerTemplate, BuildPlayer); }

}  // namespace content
