/*
 * Builds the raid's visible objects from primitive meshes tinted by named materials. Shape() makes
 * the drawn mesh, and the other builders go through it: Block() puts one under an unscaled root
 * that may carry a collider, BlockLocal() moves that root to a local place, and Disc() flattens a
 * cylinder. The name helpers turn a door key or a tier into the material name that Shape() looks
 * up.
 */
#include "raids/RaidLook.hpp"

#include "raids/RaidColliders.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace content::RaidLook {
namespace {

// Gives out a clone, so a shape does not hold the asset itself. An unknown name gives a new white
// material, so the shape is still drawn.
std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) {
    if (engine::Material* m = engine::AssetDatabase::Get<engine::Material>(name)) return m->Clone();
    return std::make_shared<engine::Material>(engine::Color::white());
}

}  // namespace

engine::Color Color(const std::string& material) {
    engine::Material* m = engine::AssetDatabase::Get<engine::Material>(material);
    return m ? m->color() : engine::Color::white();
}

// A key with no material of its own still gets a door, in the white of MaterialNamed().
std::string DoorMaterial(const std::string& key) { return key.empty() ? "raid.door" : "raid.door." + key; }

std::string ContainerMaterial(EnemyTier tier) {
    switch (tier) {
        case EnemyTier::Elite: return "raid.container.elite";
        case EnemyTier::Boss: return "raid.container.boss";
        default: return "raid.container.regular";
    }
}

engine::GameObject* Shape(const std::string& name, engine::Transform* parent, int primitive,
                          engine::Vector3 localPosition, engine::Vector3 scale, const std::string& material) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // The mesh takes its parent's layer, so a caller must set the parent's layer before calling
    // this. Without a parent it is layer 0.
    go->SetLayer(parent ? parent->gameObject()->layer() : 0);
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Primitive(engine::PrimitiveType(primitive));
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial = MaterialNamed(material);
    return go;
}

engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                          engine::Vector3 size, engine::Quaternion rotation, const std::string& material, int layer,
                          bool collider) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // Set before Shape() runs, which copies this layer to the mesh.
    go->SetLayer(layer);
    go->transform()->SetPositionAndRotation(position, rotation);
    Shape("Mesh", go->transform(), int(engine::PrimitiveType::Cube), engine::Vector3(0.0f), size, material);
    if (collider) RaidColliders::Box(go, size);
    return go;
}

engine::GameObject* BlockLocal(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition,
                               engine::Vector3 size, const std::string& material, int layer, bool collider) {
    engine::GameObject* go = Block(name, parent, engine::Vector3(0.0f), size, engine::Quaternion(1, 0, 0, 0), material,
                                   layer, collider);
    // Block() placed the root in world space, so both local values are written again here to make
    // it follow `parent`.
    go->transform()->SetLocalPosition(localPosition);
    go->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    return go;
}

engine::GameObject* Disc(const std::string& name, engine::Transform* parent, float y, float radius,
                         const std::string& material) {
    // The cylinder primitive is 1 across and 2 high.
    return Shape(name, parent, int(engine::PrimitiveType::Cylinder), {0.0f, y, 0.0f},
                 {radius * 2.0f, 0.005f, radius * 2.0f}, material);
}

}  // namespace content::RaidLook
