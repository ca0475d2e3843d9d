/*
 * Turns model descriptions read from assets into templates that build them out of coloured
 * primitives. Reading an asset fills a set's list of models; registration then walks the loaded
 * sets and gives each distinct name a template, which runs the builder when it is instantiated. A
 * prop is finished once its parts are made, while a body also gets an animator, two arms, mounts
 * for gear and guns, and a ragdoll bone. The asset type has to be registered and the sets loaded
 * before the templates are registered, since only models found at that moment get one.
 */
#include "models/ModelSet.hpp"

#include <map>
#include <set>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/Rig.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/characters/CharacterAnimationHandler.hpp"
#include "raid/characters/CharacterGraphics.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The spellings a part's "shape" may have in the data.
const std::map<std::string, engine::PrimitiveType> kShapes = {
    {"Cube", engine::PrimitiveType::Cube},         {"Sphere", engine::PrimitiveType::Sphere},
    {"Cylinder", engine::PrimitiveType::Cylinder}, {"Capsule", engine::PrimitiveType::Capsule},
    {"Plane", engine::PrimitiveType::Plane},       {"Quad", engine::PrimitiveType::Quad},
};

// The parent is set first, so `at` is an offset from it and not a place in the world.
GameObject* Empty(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

}  // namespace

GameObject* BuildPart(const ModelSet::Part& part, Transform* parent) {
    GameObject* go = engine::CreatePrimitive(part.shape);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(part.position);
    go->transform()->SetLocalEulerAngles(part.euler);
    go->transform()->SetLocalScale(part.scale);
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    // Each part gets a material of its own, so recolouring one part leaves the others as they are.
    auto material = std::make_shared<engine::Material>(part.color);
    // Black stands for no glow: the material's emission colour is then not touched at all.
    if (part.emission != engine::Color::black()) material->SetColor("_EmissionColor", part.emission);
    renderer->sharedMaterial = std::move(material);
    return go;
}

namespace {

// One arm: shoulder, elbow and a hand ball, with the constraint that would bring the hand to `grip`.
engine::TwoBoneIKConstraint* Arm(const char* name, Transform* body, float side, engine::Color skin) {
    // `side` is -1 or 1 and mirrors the arm through x. Offsets add up along the chain: the right
    // hand rests at x 0.42 + 0.05 = 0.47, y 1.45 - 0.35 - 0.32 = 0.78 and z 0.1.
    GameObject* shoulder = Empty(std::string(name) + "Shoulder", body, {0.42f * side, 1.45f, 0.0f});
    GameObject* elbow = Empty(std::string(name) + "Elbow", shoulder->transform(), {0.05f * side, -0.35f, 0.05f});
    GameObject* hand =
        BuildPart({engine::PrimitiveType::Sphere, {0.0f, -0.32f, 0.05f}, {0.0f, 0.0f, 0.0f}, Vector3(0.22f), skin},
              elbow->transform());
    hand->SetName(std::string(name) + "Hand");
    // The grip hangs from the body and not from the arm; as the constraint's target it must not
    // move along with the hand it pulls.
    GameObject* grip = Empty(std::string(name) + "Grip", body, {0.25f * side, 1.05f, 0.45f});
    // The constraint sits on the body itself, which holds two of them once both arms exist. The
    // caller therefore keeps the returned pointers to tell left from right.
    auto* ik = body->gameObject()->AddComponent<engine::TwoBoneIKConstraint>();
    ik->root = shoulder->transform();
    ik->mid = elbow->transform();
    ik->tip = hand->transform();
    ik->target = grip->transform();
    return ik;
}

GameObject* Build(const ModelSet::Model& model, Transform* parent) {
    GameObject* root = Empty(model.name, parent, Vector3(0.0f));
    GameObject* first = nullptr;
    for (const ModelSet::Part& part : model.parts) {
        GameObject* go = BuildPart(part, root->transform());
        // The first part listed in the data becomes the character's main mesh below, so the order
        // of the parts matters; a body without parts leaves meshRenderer unset.
        if (!first) first = go;
    }
    // Props end here, with nothing but their parts.
    if (!model.body) return root;
    auto* graphics = root->AddComponent<CharacterGraphics>();
    auto* animator = root->AddComponent<engine::Animator>();
    // An unknown animator name leaves the Animator in place without a controller, and the build
    // goes on.
    if (const auto* controller = engine::AssetDatabase::TryGet<engine::AnimatorController>(model.animator))
        animator->SetController(controller);
    root->AddComponent<CharacterAnimationHandler>();
    graphics->characterAnimator = animator;
    graphics->mainRig = root->AddComponent<engine::Rig>();
    graphics->leftHandRig = Arm("Left", root->transform(), -1.0f, model.handColor);
    graphics->rightHandRig = Arm("Right", root->transform(), 1.0f, model.handColor);
    // The hand controllers are the grips made by Arm, so moving a controller moves the point its
    // hand reaches for; both arms must exist before this.
    graphics->leftHandController = graphics->leftHandRig->target;
    graphics->rightHandController = graphics->rightHandRig->target;
    graphics->HeadRoot = Empty("HeadRoot", root->transform(), model.headRoot)->transform();
    graphics->BackpackRoot = Empty("BackpackRoot", root->transform(), model.backpackRoot)->transform();
    if (first) graphics->meshRenderer = first->GetComponent<engine::MeshRenderer>();
    graphics->movementSettings = model.movement;
    graphics->movementAimingSettings = model.aiming;

    // Every gun kind sits at the same mount in front of the chest, on the weapon anchor.
    Transform* weapons = Empty("Weapons", root->transform(), Vector3(0.0f))->transform();
    graphics->weaponsTransform = weapons;
    graphics->minigunHolderTransform = Empty("MinigunHolder", weapons, model.gunMount)->transform();
    graphics->shootGunHolderTransform = Empty("ShootGunHolder", weapons, model.gunMount)->transform();
    graphics->teslaHolderTransform = Empty("TeslaHolder", weapons, model.gunMount)->transform();
    graphics->rocketHolderTransform = Empty("RocketHolder", weapons, model.gunMount)->transform();

    // The ragdoll: the whole body is one bone that falls flat; it rests (kinematic, collider off) until
    // the character dies.
    root->SetLayer(engine::LayerMask::NameToLayer("Ragdoll"));
    auto* bone = root->AddComponent<engine::Rigidbody>();
    bone->SetMass(100.0f);
    auto* shape = root->AddComponent<engine::CapsuleCollider>();
    shape->SetRadius(0.4f);
    shape->SetHeight(1.8f);
    // Half the height of 1.8, so the capsule runs from the root's origin at the feet up to 1.8.
    shape->SetCenter({0.0f, 0.9f, 0.0f});
    return root;
}

}  // namespace

void ModelSet::Read(engine::AssetReader& reader) {
    // Reading the same set again replaces its models instead of adding them a second time.
    models.clear();
    reader.Objects("models", [this](engine::AssetReader& m, size_t) {
        // A fresh model for each entry, so a field left out falls back to its default and not to
        // the previous entry's value.
        Model model;
        m.Field("name", model.name);
        m.Field("body", model.body);
        m.Field("headRoot", model.headRoot);
        m.Field("backpackRoot", model.backpackRoot);
        m.Field("handColor", model.handColor);
        m.Field("gunMount", model.gunMount);
        m.Object("movement", [&model](engine::AssetReader& r) { model.movement.Read(r); });
        m.Object("aiming", [&model](engine::AssetReader& r) { model.aiming.Read(r); });
        m.Field("animator", model.animator);
        m.Objects("parts", [&model](engine::AssetReader& p, size_t) { model.parts.push_back(ReadPart(p)); });
        // Leaves only this entry's callback: the nameless model is dropped and those after it are
        // still read. The name is needed because templates are registered under it.
        if (model.name.empty()) {
            m.Error("name", "a model needs a name");
            return;
        }
        models.push_back(std::move(model));
    });
}

// Fields missing from the data keep the defaults of Part.
ModelSet::Part ModelSet::ReadPart(const engine::AssetReader& p) {
    Part part;
    p.Enum("shape", part.shape, kShapes);
    p.Field("position", part.position);
    p.Field("euler", part.euler);
    p.Field("scale", part.scale);
    p.Field("color", part.color);
    p.Field("emission", part.emission);
    return part;
}

void RegisterModelSetType() { engine::AssetDatabase::RegisterType<ModelSet>("ModelSet"); }

void RegisterModelTemplates() {
    // Shared by all sets, so a name repeated in another file is caught as well as one repeated
    // within a file.
    std::set<std::string> seen;
    for (const ModelSet* set : engine::AssetDatabase::GetAll<ModelSet>())
        for (const ModelSet::Model& model : set->models) {
            // insert reports false when the name is already present. The warning names the file of
            // the later definition, the one being skipped.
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
