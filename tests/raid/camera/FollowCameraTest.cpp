// The follow camera: it sits on the character after the character has moved, backs off by the gun's
// reach, turns the view by the swing arm, and shakes in position only.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/render/Camera.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/camera/CameraController.hpp"

using engine::Vector3;
using Zarn::CameraController;

namespace {

// Stands in for the player: walks one unit along x in every Update.
class Walker final : public engine::Component {
public:
    // A whole unit per frame makes lag visible: a rig that read the position before this Update
    // would be 1 off, far beyond the 1e-4 that ExpectNear allows. World space keeps the path along
    // x whatever the object's rotation.
    void Update() override { transform()->Translate(Vector3(1, 0, 0), engine::Space::World); }
};

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

class FollowCameraTest : public EngineTest {
protected:
    // The tween host has to exist before a test changes the reach, since the camera root is moved
    // there by a tween.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        host->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
    }

    // Rig -> swing arm (pitched 55 degrees down) -> camera root (10 back) -> main camera.
    // Built as a scene builds it: the rig wakes once its fields are set.
    CameraController* BuildRig() {
        // The scope lasts until the function returns, so the fields set on the controller further
        // down are in place before it wakes. Adding the component outside a scope would wake it
        // with an empty arm, root and camera.
        engine::BuildScope scope;
        engine::GameObject* rig = engine::GameObject::Create("Follow Camera");
        arm = engine::GameObject::Create("SwingArm", rig->transform())->transform();
        arm->SetLocalEulerAngles(Vector3(55, 0, 0));
        root = engine::GameObject::Create("CameraRoot", arm)->transform();
        root->SetLocalPosition(Vector3(0, 0, -10));
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera", root);
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->transform();
        auto* controller = rig->AddComponent<CameraController>();
        // The root's resting z is the reach minus this base distance: a reach of -8 gives -8 - 2 =
        // -10, and -4 gives -6.
        controller->Distance = 2;
        controller->SwingArm = arm;
        controller->CameraRoot = root;
        controller->MainCameraTransform = camera;
        return controller;
    }
    engine::Transform* Player(Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("[CHARACTER]");
        go->transform()->SetPosition(at);
        go->AddComponent<Walker>();
        return go->transform();
    }
    static void Frames(int n) { engine::Loop::RunFrames(n); }

    engine::Transform *arm = nullptr, *root = nullptr, *camera = nullptr;
};

TEST_F(FollowCameraTest, TheRigIsOnTheCharacterInTheFrameItMoved) {
    CameraController* rig = BuildRig();
    Frames(3);
    SCOPED_TRACE("nothing to follow yet: the rig stays");
    ExpectNear(rig->transform()->position(), Vector3(0.0f));

    engine::Transform* player = Player({5, 0, 5});
    CameraController::SetFollowTarget(player);
    // Checked after every single frame, because a rig that trails by one frame would still look
    // right once the character stopped. Four steps take x from 5 to 9.
    for (int i = 0; i < 4; ++i) {
        engine::Loop::Frame();
        ExpectNear(rig->transform()->position(), player->position());
    }
    EXPECT_FLOAT_EQ(player->position().x, 9.0f);

    // The follow target is not cleared by hand here, so the rig has to notice by itself that the
    // transform is gone. It keeps the last position, (9, 0, 5).
    engine::DestroyImmediate(player->gameObject());
    Frames(2);
    SCOPED_TRACE("a character that is gone leaves it in place");
    ExpectNear(rig->transform()->position(), Vector3(9, 0, 5));
}

TEST_F(FollowCameraTest, ATargetNamedBeforeTheRigExistsIsFollowed) {
    engine::Transform* player = Player({-3, 0, 2});
    // Both setters are static and are called with no rig alive, so the values have to be kept
    // until one wakes.
    CameraController::SetFollowTarget(player);
    CameraController::SetDistance(-8);
    CameraController* rig = BuildRig();
    EXPECT_FLOAT_EQ(root->localPosition().z, -10.0f) << "a reach asked for early is where the rig starts";
    engine::Loop::Frame();
    ExpectNear(rig->transform()->position(), player->position());
    EXPECT_EQ(rig->FollowTarget(), player);
}

TEST_F(FollowCameraTest, TheCameraRootBacksOffByTheGunsReach) {
    BuildRig();
    // BuildRig leaves the root at -10, which is also where this reach ends. Starting from 0 gives
    // the tween a distance to cover.
    root->SetLocalPosition(Vector3(0.0f));
    CameraController::SetDistance(-8);  // range 8, base distance 2
    // Six frames are 0.1 s, inside the 0.2 s move, so z lies strictly between the two ends. Seven
    // more make 13 frames, about 0.22 s, and the move is over.
    Frames(6);
    const float midway = root->localPosition().z;
    EXPECT_LT(midway, 0.0f);
    EXPECT_GT(midway, -10.0f);
    Frames(7);
    EXPECT_FLOAT_EQ(root->localPosition().z, -10.0f);

    CameraController::SetDistance(-12);
    Frames(4);
    CameraController::SetDistance(-4);  // a second gun within 0.2 s: the first tween stops
    // Twenty frames are enough for either tween to finish. If the first were still running it
    // would pull the root towards -12 - 2 = -14, away from the expected -6.
    Frames(20);
    EXPECT_FLOAT_EQ(root->localPosition().z, -6.0f);
}

TEST_F(FollowCameraTest, TheShakeMovesTheCameraButNeverTurnsIt) {
    CameraController* rig = BuildRig();
    const Vector3 rest = camera->localPosition();
    const engine::Quaternion turn = camera->rotation();
    const float yaw = CameraController::CameraYaw();
    CameraController::Shake();
    bool moved = false;
    for (int i = 0; i < 8; ++i) {
        engine::Loop::Frame();
        // Gathered over eight frames, since a single frame's offset may happen to be close to
        // zero. The rotation and yaw, in contrast, must hold in each frame.
        moved = moved || glm::length(camera->localPosition() - rest) > 1e-3f;
        EXPECT_EQ(camera->rotation(), turn);
        EXPECT_FLOAT_EQ(CameraController::CameraYaw(), yaw);
    }
    EXPECT_TRUE(moved);
    // The camera may be off its rest position at this moment. A restart that took the current
    // position as the new rest would leave the camera displaced at the end, which the last check
    // would show.
    CameraController::Shake();  // restarted mid-way
    // The two extra frames make up for the fraction that the cast to int cuts off.
    Frames(int(rig->shakeDuration * 60) + 2);
    ExpectNear(camera->localPosition(), rest);
}

TEST_F(FollowCameraTest, TheSwingArmTurnsTheViewAndKeepsItsPitch) {
    CameraController* rig = BuildRig();
    // Ten units back on an arm pitched by 55 degrees puts the camera about 8.2 up and 5.7 behind,
    // with a forward y of about -0.82, so the three limits hold with some room.
    EXPECT_GT(camera->position().y, 5.0f) << "above the character";
    EXPECT_LT(camera->position().z, -5.0f) << "and behind it";
    EXPECT_LT(camera->forward().y, -0.5f) << "looking down on it";
    EXPECT_NEAR(CameraController::CameraYaw(), 0.0f, 1e-3f);
    // The turns add up to 30 - 75 = -45, which is read back as 315. The pitch of 55 and the roll
    // of 0 must survive both calls.
    rig->AddYaw(30);
    rig->AddYaw(-75);
    const Vector3 euler = arm->localEulerAngles();
    EXPECT_NEAR(euler.x, 55.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 315.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_NEAR(CameraController::CameraYaw(), 315.0f, 1e-3f) << "movement reads this";
}

TEST_F(FollowCameraTest, ItsSceneGoingClearsTheRig) {
    CameraController* rig = BuildRig();
    EXPECT_EQ(CameraController::Instance(), rig);
    engine::Destroy(rig->gameObject());
    // Destroy takes effect during the loop, so a frame has to pass before the static instance is
    // gone.
    engine::Loop::Frame();
    EXPECT_EQ(CameraController::Instance(), nullptr);
    CameraController::Shake();  // no rig: nothing
    EXPECT_FLOAT_EQ(CameraController::CameraYaw(), 0.0f);
}
