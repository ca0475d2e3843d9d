/*
 * Builds a small studio for showing a character: a root with the pose component, a camera of its
 * own and a point light. The camera draws into a texture instead of the screen. Camera and light
 * hang under the root, so the set keeps its arrangement wherever the root is placed.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/fx/Light.hpp"
#include "engine/render/Camera.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "templates/Templates.hpp"

namespace content {
namespace {

// Twice the size the screens show it at, so it stays sharp in a large window.
constexpr int kPictureWidth = 472, kPictureHeight = 1040;

engine::GameObject* BuildPoseCharacter(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create(kPoseCharacterTemplate);
    // False keeps the local values as they are, so the root sits at its parent's origin instead of
    // holding on to its world position.
    root->transform()->SetParent(parent, false);
    auto* pose = root->AddComponent<PoseCharacter>();

    engine::GameObject* eye = engine::GameObject::Create("PoseCamera");
    eye->transform()->SetParent(root->transform(), false);
    eye->transform()->SetLocalPosition({0.0f, 1.1f, 5.6f});
    // The half turn makes the camera look back at the root from z 5.6. Tilted down by 4 degrees,
    // its centre line passes the root at a height of about 0.7.
    eye->transform()->SetLocalEulerAngles({4.0f, 180.0f, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 27.0f;
    // A mask with a single bit: objects on other layers do not appear in the picture, and a
    // character left off this layer would be missing from it.
    camera->cullingMask = 1u << PoseCharacter::PoseLayer;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.09f, 0.1f, 0.11f, 1.0f);
    camera->targetTexture = engine::RenderTexture::Create(kPictureWidth, kPictureHeight, "PoseCharacter");
    pose->_Camera = camera;

    // Lit the same by day and night.
    engine::GameObject* lamp = engine::GameObject::Create("PoseLight");
    lamp->transform()->SetParent(root->transform(), false);
    lamp->transform()->SetLocalPosition({1.6f, 2.8f, 3.2f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = engine::Color(1.0f, 0.96f, 0.9f, 1.0f);
    light->intensity = 1.4f;
    // The lamp is about 4.5 from the root's origin, so the character stands well inside this
    // range.
    light->range = 9.0f;
    return root;
}

}  // namespace

void RegisterPoseCharacterTemplate() { engine::Templates::Register(kPoseCharacterTemplate, BuildPoseCharacter); }

}  // namespace content
