// The template camera rig: cameras by type, switches and blends, the followed pose, the shake's
// timeline, and previews that queue behind each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/render/Camera.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/camerarig/PreviewCamera.hpp"

using namespace CameraRig;
using engine::Vector3;

// The rig is reached through static calls, so a test sets up its cameras with Rig and then speaks
// to CameraController directly. The tween host made in SetUp has to be there before the first
// blend.
class CameraRigTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        host->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
    }

    // A main camera carrying the rig, with one virtual camera per listed type.
    CameraController* Rig(std::vector<CameraType> types) {
        engine::GameObject* main = engine::GameObject::Create("Main Camera");
        main->AddComponent<engine::Camera>();
        auto* rig = main->AddComponent<CameraController>();
        for (CameraType type : types) {
            // The cameras are named after their type and are children of the main camera's object.
            // The order in the list does not matter to the tests, which look them up by type.
            auto* camera = engine::GameObject::Create(ToString(type), main->transform())->AddComponent<VirtualCamera>();
            camera->cameraType = type;
            rig->virtualCameras.emplace_back(camera);
        }
        // Runs by hand once the list is complete, so that the cameras added above can be found by
        // their type.
        rig->Initialise();
        return rig;
    }
    static void Frames(int n) { engine::Loop::RunFrames(n); }
    // Turns seconds into frames of 1/60 s, rounded to the nearest: 0.25 s gives 15. Plain
    // truncation could lose a frame when the product falls just short of a whole number.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }
};

TEST_F(CameraRigTest, LooksUpCamerasByTypeAndRefusesAMissingOne) {
    Rig({CameraType::Gameplay});
    VirtualCamera* gameplay = CameraController::GetCamera(CameraType::Gameplay);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_FALSE(gameplay->IsActive());
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(CameraController::GetCamera(CameraType::Preview), nullptr);

    // A missing type is reported as an error and leaves the active camera as it was, here none.
    CameraController::EnableCamera(CameraType::Preview);
    EXPECT_TRUE(engine::Log::Contains("Camera of type Preview not found.", engine::LogLevel::Error));
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), nullptr);

    SCOPED_TRACE("the first camera is enabled at once; enabling it again does nothing");
    CameraController::EnableCamera(CameraType::Gameplay);
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay);
    EXPECT_TRUE(gameplay->IsActive());
    CameraController::EnableCamera(CameraType::Gameplay);
    EXPECT_FALSE(CameraController::IsBlending());
}

TEST_F(CameraRigTest, BlendsBetweenTwoCamerasThenHandsOver) {
    CameraController* rig = Rig({CameraType::Gameplay, CameraType::Preview});
    VirtualCamera* gameplay = CameraController::GetCamera(CameraType::Gameplay);
    VirtualCamera* preview = CameraController::GetCamera(CameraType::Preview);
    gameplay->SetFov(60.0f);
    preview->SetFov(30.0f);
    // An entry holds for one direction only. This one covers Gameplay to Preview; the way back is
    // looked up separately at the end of the test.
    rig->blendSettings.push_back(
        {CameraType::Gameplay, CameraType::Preview, CameraBlendData(0.5f, Corvane::Ease::Type::Linear)});
    CameraController::EnableCamera(CameraType::Gameplay);

    CameraController::EnableCamera(CameraType::Preview);
    EXPECT_TRUE(CameraController::IsBlending());
    EXPECT_TRUE(preview->IsActive());
    EXPECT_TRUE(gameplay->IsBlending());
    EXPECT_TRUE(preview->IsBlending());
    // During a blend both cameras are active and both count as blending, yet the outgoing one
    // remains the active virtual camera until the blend is over.
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), gameplay);

    Seconds(0.25f);
    ASSERT_NE(CameraController::CurrentBlendCase(), nullptr);
    // Half of a linear 0.5 s blend from 60 to 30 is 45. One frame is a thirtieth of the blend and
    // changes the view by 1 degree, which is the tolerance.
    EXPECT_NEAR(CameraController::CurrentBlendCase()->CameraData().fieldOfView, 45.0f, 1.0f);

    // Brings the total to 0.55 s, just past the end of the blend.
    Seconds(0.3f);
    EXPECT_FALSE(CameraController::IsBlending());
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), preview);
    EXPECT_FALSE(gameplay->IsActive());
    EXPECT_FALSE(gameplay->IsBlending());
    EXPECT_FALSE(preview->IsBlending());
    // The blend case can still be read after the blend and shows the new camera's values, so code
    // that reads the picture from it needs no special case for a finished blend.
    EXPECT_FLOAT_EQ(CameraController::CurrentBlendCase()->CameraData().fieldOfView, 30.0f);

    SCOPED_TRACE("the way back has no entry: the default half second with its easing");
    EXPECT_FLOAT_EQ(CameraController::GetBlendData(CameraType::Preview, CameraType::Gameplay).BlendTime, 0.5f);
}

TEST_F(CameraRigTest, ABlendTimeOfZeroSwitchesAtOnce) {
    Rig({CameraType::Gameplay, CameraType::Preview});
    CameraController::EnableCamera(CameraType::Gameplay);
    // With a time of zero there is no blending phase at all: the new camera is active and the old
    // one inactive as soon as EnableCamera returns, without a frame in between.
    CameraController::OverrideBlend(CameraType::Gameplay, CameraType::Preview, 0.0f, Corvane::Ease::Type::QuadIn);
    CameraController::EnableCamera(CameraType::Preview);
    EXPECT_FALSE(CameraController::IsBlending());
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), CameraController::GetCamera(CameraType::Preview));
    EXPECT_FALSE(CameraController::GetCamera(CameraType::Gameplay)->IsActive());
}

TEST_F(CameraRigTest, OverrideBlendKeepsTheEasingOfAListedPair) {
    CameraController* rig = Rig({CameraType::Gameplay, CameraType::Preview});
    // The pair is not listed yet, so this call adds an entry with its time and easing. The next
    // call finds that entry and replaces the time alone: 3 seconds, still QuadIn.
    CameraController::OverrideBlend(CameraType::Gameplay, CameraType::Preview, 2.0f, Corvane::Ease::Type::QuadIn);
    CameraController::OverrideBlend(CameraType::Gameplay, CameraType::Preview, 3.0f, Corvane::Ease::Type::BackOut);
    ASSERT_EQ(rig->blendSettings.size(), 1u);
    CameraBlendData data = CameraController::GetBlendData(CameraType::Gameplay, CameraType::Preview);
    EXPECT_FLOAT_EQ(data.BlendTime, 3.0f);
    EXPECT_EQ(data.BlendEaseType, Corvane::Ease::Type::QuadIn);
}

TEST_F(CameraRigTest, TheActiveCameraFollowsItsTargetAndShakesWithinItsGain) {
    Rig({CameraType::Gameplay});
    VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
    engine::GameObject* player = engine::GameObject::Create("[CHARACTER]");
    player->transform()->SetPosition(Vector3(4, 0, 2));
    camera->SetTarget(player->transform());
    camera->SetFollowOffset(Vector3(0, 10, -5));
    camera->SetSimpleRotation(Vector3(60, 0, 0));

    SCOPED_TRACE("inactive: no pose");
    Frames(1);
    // The pose is worked out only while the camera is active, so it still has its initial zero
    // position although a target is set.
    EXPECT_EQ(camera->CameraData().Position, Vector3(0.0f));

    CameraController::EnableCamera(CameraType::Gameplay);
    Frames(1);
    // Target plus offset: (4, 0, 2) + (0, 10, -5) = (4, 10, -3). The camera's pitch of 60 does not
    // turn the offset.
    EXPECT_EQ(camera->CameraData().Position, Vector3(4, 10, -3));

    // No fades and one second at full gain, so the 30 frames measured below all fall inside the
    // hold.
    camera->Shake(0.0f, 0.0f, 1.0f, 60.0f);
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        largest = std::max(largest, engine::math::Distance(camera->CameraData().Position, Vector3(4, 10, -3)));
    }
    // A unit vector x gain x frame time: 60 x 1/60 at the most.
    EXPECT_GT(largest, 0.5f);
    EXPECT_LE(largest, 1.0f + 1e-4f);
}

TEST_F(CameraRigTest, AShakeIsIgnoredUntilItsFadeOutBegins) {
    Rig({CameraType::Gameplay});
    VirtualCamera* camera = CameraController::GetCamera(CameraType::Gameplay);
    // The gain climbs to 2 over 0.5 s, holds until 1.0 s and falls to zero by 1.5 s. The checks
    // below are placed on this timeline at 0.25, 0.55 and 1.1 s.
    camera->Shake(0.5f, 0.5f, 0.5f, 2.0f);
    EXPECT_TRUE(camera->IsShaking());

    Seconds(0.25f);
    EXPECT_NEAR(camera->ShakeGain(), 1.0f, 0.1f);
    SCOPED_TRACE("during the fade-in: ignored, the gain goes on rising to 2");
    camera->Shake(0.1f, 0.1f, 5.0f, 9.0f);
    Seconds(0.3f);
    // Exactly 2 shows that the shake asked for in between left no trace; had it been taken, the
    // gain would be on its way to 9 or there already.
    EXPECT_FLOAT_EQ(camera->ShakeGain(), 2.0f);

    SCOPED_TRACE("during the hold: still ignored");
    camera->Shake(0.1f, 0.1f, 5.0f, 9.0f);
    EXPECT_TRUE(camera->IsShaking());
    Seconds(0.55f);
    // IsShaking is false as soon as the fade-out starts, although the gain is still above zero.
    // That is what lets the next shake in.
    EXPECT_FALSE(camera->IsShaking());
    EXPECT_LT(camera->ShakeGain(), 2.0f);

    SCOPED_TRACE("during the fade-out a new shake takes over");
    camera->Shake(0.1f, 0.1f, 0.5f, 9.0f);
    // The new shake rises for 0.1 s and holds for 0.5 s, so at 0.2 s it is at its full 9. One
    // second later its whole 0.7 s have passed.
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(camera->ShakeGain(), 9.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(camera->ShakeGain(), 0.0f);
    EXPECT_FALSE(camera->IsShaking());
}

TEST_F(CameraRigTest, ASecondPreviewWaitsForTheFirstToUnfreeze) {
    Rig({CameraType::Gameplay, CameraType::Preview});
    engine::GameObject* player = engine::GameObject::Create("[CHARACTER]");
    CameraController::GetCamera(CameraType::Gameplay)->SetTarget(player->transform());
    CameraController::EnableCamera(CameraType::Gameplay);
    // Comes after the rig is built, because the preview looks up its camera there; with none in
    // the rig an error is logged, as the last test shows.
    PreviewCamera::Initialise();

    std::vector<std::string> calls;
    // Makes a callback that writes down its own label. The label is captured by value because the
    // parameter is gone when note returns, while the list outlives the callbacks.
    auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    // A negative duration means no end of its own: the view stays on the point until Unfreeze.
    PreviewCamera::Focus(Vector3(8, 0, 0), -1.0f, note("start 1"), note("focused 1"), note("freeze ended 1"),
                         note("finished 1"));
    SCOPED_TRACE("asked for while the rig blends: dropped");
    PreviewCamera::Focus(Vector3(0, 0, 8), 0.2f, note("dropped"));
    EXPECT_EQ(PreviewCamera::WaitingCasesCount(), 0u);

    Seconds(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "focused 1"}));
    // The blend is over by now and the first preview is holding, so this request is queued. The
    // earlier one came during the blend and was not even counted as waiting.
    PreviewCamera::Focus(Vector3(0, 0, 8), 0.2f, note("start 2"), note("focused 2"), note("freeze ended 2"),
                         note("finished 2"));
    EXPECT_EQ(PreviewCamera::WaitingCasesCount(), 1u);
    // Longer than the second preview's own 0.2 s, to show that its time does not run while it
    // waits.
    Seconds(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "focused 1"}));
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), CameraController::GetCamera(CameraType::Preview));
    // 8 units away: a flight of max(8 / 40, 0.4) seconds.
    EXPECT_EQ(PreviewCamera::PreviewCameraTarget()->position(), Vector3(8, 0, 0));

    SCOPED_TRACE("held until unfrozen; the waiting case runs next, and both finish after the flight back");
    // With a case waiting, the first preview's freeze-ended callback is not called; the view moves
    // straight on to the second point. The finish callbacks run together at the end, the later
    // preview first.
    PreviewCamera::Unfreeze();
    Seconds(2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 1", "focused 1", "start 2", "focused 2", "freeze ended 2",
                                               "finished 2", "finished 1"}));
    EXPECT_FALSE(PreviewCamera::IsActive());
    EXPECT_EQ(CameraController::ActiveVirtualCamera(), CameraController::GetCamera(CameraType::Gameplay));
}

TEST_F(CameraRigTest, APreviewWithoutItsCameraDoesNothing) {
    Rig({CameraType::Gameplay});
    PreviewCamera::Initialise();
    EXPECT_TRUE(engine::Log::Contains("Camera of type Preview not found."));
    bool started = false;
    PreviewCamera::Focus(Vector3(5, 0, 0), 0.1f, [&] { started = true; });
    Seconds(1.0f);
    // The start callback must stay silent too, so a caller cannot take it for granted that a
    // requested preview will report back.
    EXPECT_FALSE(started);
    EXPECT_FALSE(PreviewCamera::IsActive());
}
