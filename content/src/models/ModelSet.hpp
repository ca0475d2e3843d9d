#pragma once
// Models without art, as data: each model is a few tinted primitives under one root and becomes an
// object template of its name. Bodies also carry the character graphics that the characters dress and
// drive: animator, hands on a rig, the head and backpack points, the gun mounts, the movement settings
// and the ragdoll bone the body falls with.
//
//   { "type": "ModelSet", "name": "CharacterModels", "models": [
//       { "name": "Body_Casual", "body": true, "headRoot": [0, 1.9, 0], "backpackRoot": [0, 1.2, -0.4],
//         "parts": [ { "shape": "Capsule", "position": [0, 1, 0], "scale": [0.8, 1, 0.8], "color": "#3A78C8" } ] },
//       { "name": "Head_Cap", "parts": [ ... ] } ] }
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Mesh.hpp"
#include "raid/characters/MovementSettings.hpp"

namespace content {

class ModelSet : public engine::Asset {
public:
    struct Part {
        engine::PrimitiveType shape = engine::PrimitiveType::Cube;
        engine::Vector3 position{0.0f}, euler{0.0f}, scale{1.0f};
        engine::Color color = engine::Color::white();
        engine::Color emission = engine::Color::black();
    };
    struct Model {
        std::string name;
        std::vector<Part> parts;
        bool body = false;  // a character body: graphics, hands and attachment points
        engine::Vector3 headRoot{0.0f, 1.9f, 0.0f};
        engine::Vector3 backpackRoot{0.0f, 1.2f, -0.4f};
        engine::Color handColor{0.93f, 0.78f, 0.64f, 1.0f};
        engine::Vector3 gunMount{0.25f, 1.05f, 0.45f};  // where the raid guns sit
        ::MovementSettings movement{12.0f, 5.5f, 40.0f, {0.8f, 1.2f}};
        ::MovementSettings aiming{14.0f, 4.5f, 40.0f, {0.8f, 1.1f}};
        std::string animator = "CharacterAnimator";  // its controller asset
    };
    std::vector<Model> models;

    void Read(engine::AssetReader& reader) override;
    // One part: {"shape", "position", "euler", "scale", "color", "emission"}.
    static Part ReadPart(const engine::AssetReader& reader);
};

// A part as its own tinted primitive under `parent`.
engine::GameObject* BuildPart(const ModelSet::Part& part, engine::Transform* parent);

void RegisterModelSetType();
// Registers a template for every model of every ModelSet loaded; a name used twice keeps the first.
void RegisterModelTemplates();

}  // namespace content
