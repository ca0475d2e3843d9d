// The raid's controls and follow camera as the HUD and the raid scene place them: the joystick's touch
// area over the lower left with the stick drawn in it, the round attack button over the lower right with
// its reload ring, and the camera rig looking down on the character from behind.
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "framework/core/RaycastGraphics.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/control/Joystick.hpp"
#include "raid/control/JoystickData.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kCameraPitch = 55.0f;      // degrees below the horizon
// Added to the gun's range to give the camera's distance along its arm.
constexpr float kCameraBaseDistance = 12.0f;
constexpr float kStartRange = 8.0f;         // until the first gun says its own
constexpr Vector2 kAttackButtonSize{260.0f, 260.0f};

// A panel with the circle sprite on it. The sprite is looked up with TryGet, so a missing asset
// leaves the image without one instead of stopping the build.
engine::ui::Image* Round(GameObject* go, Color color, bool raycastTarget) {
    engine::ui::Image* image = ui::Panel(go, color, raycastTarget);
    image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>("circle");
    return image;
}

GameObject* BuildJoystick(Transform* parent) {
    const JoystickData* data = engine::AssetDatabase::TryGet<JoystickData>("Joystick");
    // Declared outside the if because data may point to it until the function returns. With no
    // Joystick asset, the sizes and settings come from the type's own defaults.
    JoystickData defaults;
    if (!data) data = &defaults;

    GameObject* area = ui::Rect(kJoystickTemplate, parent, {0.0f, 0.0f}, {40.0f, 120.0f}, data->areaSize);
    // The wide area takes the touches. Both images below are made with raycasts off, so the drawn
    // stick does not catch a press meant for the area.
    area->AddComponent<Corvane::RaycastGraphics>();
    GameObject* background = ui::Rect("Background", area->transform(), Vector2(0.5f), Vector2(0.0f), data->backgroundSize);
    engine::ui::Image* backgroundImage = Round(background, Color::white(), false);
    // A child of the background, so the handle's position is measured from the background's centre
    // and follows it when it moves.
    GameObject* handle = ui::Rect("Handle", background->transform(), Vector2(0.5f), Vector2(0.0f), data->handleSize);
    engine::ui::Image* handleImage = Round(handle, Color::white(), false);

    auto* joystick = area->AddComponent<Joystick>();
    // Settings are copied onto the component before its references are filled in, from the same
    // data that sized the rectangles above.
    data->ApplyTo(*joystick);
    joystick->backgroundImage = backgroundImage;
    joystick->handleImage = handleImage;
    joystick->baseRectTransform = engine::ui::RectOf(area);
    return area;
}

// The root's own image is the press target. The ring and the icon lie over it with raycasts off,
// so they do not take the press away from the button. Keep the ring as the first child when adding
// parts, since it is found by its place.
GameObject* BuildAttackButton(Transform* parent) {
    GameObject* root = ui::Rect(kAttackButtonTemplate, parent, {1.0f, 0.0f}, {-80.0f, 200.0f}, kAttackButtonSize);
    Round(root, Color(0.78f, 0.26f, 0.2f, 0.85f), true);
    // The first child is the reload ring the guns fill.
    GameObject* ring = ui::Stretch("RadialFill", root->transform());
    engine::ui::Image* fill = ui::Panel(ring, Color(1.0f, 1.0f, 1.0f, 0.8f), false);
    fill->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>("ring");
    // A filled image draws just a share of its sprite, here swept around the full circle, which is
    // what lets the ring show progress.
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Radial360;
    fill->fillOrigin = 2;
    ui::Label(ui::Stretch("Text", root->transform()), "攻击", 56.0f);
    GameObject* iconBox = ui::Rect("GamepadIcon", root->transform(), {1.0f, 1.0f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    engine::ui::Image* icon = ui::Panel(iconBox, Color::white(), false);

    auto* pad = root->AddComponent<UIGamepadButton>();
    pad->buttonType = GamepadButtonType::RT;
    pad->buttonTag = UIGamepadButtonTag::Game;
    pad->isInFocus = true;
    pad->gamepadButtonIcon = icon;
    root->AddComponent<AttackButtonBehavior>();
    return root;
}

// Builds a chain of rig, arm, camera root and camera. The arm holds the pitch, so everything below
// it is turned already and the distance is a plain shift along the root's local z.
GameObject* BuildFollowCamera(Transform* parent) {
    GameObject* rig = GameObject::Create(kFollowCameraTemplate, parent);
    GameObject* arm = GameObject::Create("SwingArm", rig->transform());
    arm->transform()->SetLocalEulerAngles(Vector3(kCameraPitch, 0.0f, 0.0f));
    GameObject* root = GameObject::Create("CameraRoot", arm->transform());
    // With the starting range this is -8 - 12 = -20 along the pitched arm, which puts the camera
    // about 16.4 above the rig and 11.5 behind it.
    root->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -kStartRange - kCameraBaseDistance));
    GameObject* camera = GameObject::Create("Main Camera", root->transform());
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();

    auto* controller = rig->AddComponent<Zarn::CameraController>();
    // The controller gets the base distance of 12 alone; the starting range of 8 is part of the
    // root's first position and is not included here.
    controller->Distance = kCameraBaseDistance;
    controller->SwingArm = arm->transform();
    controller->CameraRoot = root->transform();
    // The controller is given each link of the chain separately, so a change to the hierarchy
    // above has to be matched in these references.
    controller->MainCameraTransform = camera->transform();
    return rig;
}

}  // namespace

// Names and builders are paired here. A builder returns the root of what it made, already placed
// under the parent it was given.
void RegisterControlTemplates() {
    engine::Templates::Register(kJoystickTemplate, BuildJoystick);
    engine::Templates::Register(kAttackButtonTemplate, BuildAttackButton);
    engine::Templates::Register(kFollowCameraTemplate, BuildFollowCamera);
}

}  // namespace content
