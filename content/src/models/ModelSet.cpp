#include "models/ModelSet.hpp"

#include <map>
#include <set>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/characters/CharacterGraphics.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

const std::map<std::string, engine::PrimitiveType> kShapes = {
    {"Cube", engine::PrimitiveType::Cube},         {"Sphere", engine::PrimitiveType::Sphere},
    {"Cylinder", engine::PrimitiveType::Cylinder}, {"Capsule", engine::PrimitiveType::Capsule},
    {"Plane", engine::PrimitiveType::Plane},       {"Quad", engine::PrimitiveType::Quad},
};

GameObject* Empty(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

GameObject* Shape(const ModelSet::Part& part, Transform* parent) {
    GameObject* go = engine::CreatePrimitive(part.shape);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(part.position);
    go->transform()->SetLocalEulerAngles(part.euler);
    go->transform()->SetLocalScale(part.scale);
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>(part.color);
    if (part.emission != engine::Color::black()) material->SetColor("_EmissionColor", part.emission);
    renderer->sharedMaterial = std::move(material);
    return go;
}

// One arm: shoulder, elbow and a hand ball, with the constraint that would bring the hand to `grip`.
engine::TwoBoneIKConstraint* Arm(const char* name, Transform* body, float side, engine::Color skin) {
    GameObject* shoulder = Empty(std::string(name) + "Shoulder", body, {0.42f * side, 1.45f, 0.0f});
    GameObject* elbow = Empty(std::string(name) + "Elbow", shoulder->transform(), {0.05f * side, -0.35f, 0.05f});
    GameObject* hand =
        Shape({engine::PrimitiveType::Sphere, {0.0f, -0.32f, 0.05f}, {0.0f, 0.0f, 0.0f}, Vector3(0.22f), skin},
              elbow->transform());
    hand->SetName(std::string(name) + "Hand");
    GameObject* grip = Empty(std::string(name) + "Grip", body, {0.25f * side, 1.05f, 0.45f});
    auto* ik = body->gameObject()->AddComponent<engine::TwoBoneIKConstraint>();
    ik->root = shoulder->transform();
    ik->mid = elbow->transform();
    ik->tip = hand->transform();
    ik->target = grip->transform();
    return ik;
}

GameObject* Build(const ModelSet::Model& model, Transform* parent) {
    GameObject* root = Empty(model.name, parent, Vector3(0.0f));
    for (const ModelSet::Part& part : model.parts) Shape(part, root->transform());
    if (!model.body) return root;
    auto* graphics = root->AddComponent<CharacterGraphics>();
    graphics->characterAnimator = root->AddComponent<engine::Animator>();
    graphics->leftHandRig = Arm("Left", root->transform(), -1.0f, model.handColor);
    graphics->rightHandRig = Arm("Right", root->transform(), 1.0f, model.handColor);
    graphics->HeadRoot = Empty("HeadRoot", root->transform(), model.headRoot)->transform();
    graphics->BackpackRoot = Empty("BackpackRoot", root->transform(), model.backpackRoot)->transform();
    return root;
}

}  // namespace

void ModelSet::Read(engine::AssetReader& reader) {
    models.clear();
    reader.Objects("models", [this](engine::AssetReader& m, size_t) {
        Model model;
        m.Field("name", model.name);
        m.Field("body", model.body);
        m.Field("headRoot", model.headRoot);
        m.Field("backpackRoot", model.backpackRoot);
        m.Field("handColor", model.handColor);
        m.Objects("parts", [&model](engine::AssetReader& p, size_t) {
            Part part;
            p.Enum("shape", part.shape, kShapes);
            p.Field("position", part.position);
            p.Field("euler", part.euler);
            p.Field("scale", part.scale);
            p.Field("color", part.color);
            p.Field("emission", part.emission);
            model.parts.push_back(part);
        });
        if (model.name.empty()) {
            m.Error("name", "a model needs a name");
            return;
        }
        models.push_back(std::move(model));
    });
}

void RegisterModelSetType() { engine::AssetDatabase::RegisterType<ModelSet>("ModelSet"); }

void RegisterModelTemplates() {
    std::set<std::string> seen;
    for (const ModelSet* set : engine::AssetDatabase::GetAll<ModelSet>())
        for (const ModelSet::Model& model : set->models) {
            if (!seen.insert(model.name).second) {
                engine::Log::Warning(set->file() + ": the model \"" + model.name +
                                     "\" is defined twice; the first is kept.");
                continue;
            }
            // A copy: the template outlives a reload of the assets.
            engine::Templates::Register(model.name, [model](Transform* parent) { return Build(model, parent); });
        }
}

}  // namespace content
