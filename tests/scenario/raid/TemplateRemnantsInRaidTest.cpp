// What a raid scene still carries of the template: its experience service comes up on the saved
// "Experience" object, and its camera rig is initialised and can shake its gameplay camera without ever
// moving the main camera, which the follow camera drives.
#include <thread>

#include "GameRun.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/camerarig/VirtualCamera.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/experience/ExperienceController.hpp"

namespace {

constexpr int kTownScene = 2;

class TemplateRemnantsInRaid : public GameRun {
protected:
    void EnterRaidAndWait() {
        StoreRaidLaunch(0, 0, 900);
        Enter(kTownScene);
        for (int frame = 0; frame < 5'000'000 && !GameController::IsGameActive(); ++frame) {
            std::this_thread::yield();
            engine::Loop::Frame();
        }
        ASSERT_TRUE(GameController::IsGameActive());
    }
};

TEST_F(TemplateRemnantsInRaid, ExperienceAndTheRigComeUpAndTheShakeLeavesTheMainCameraAlone) {
    EnterRaidAndWait();
    EXPECT_NE(ExperienceController::Database(), nullptr);
    EXPECT_GE(ExperienceController::CurrentLevel(), 1);

    ASSERT_NE(CameraRig::CameraController::Instance(), nullptr);
    CameraRig::VirtualCamera* gameplay = CameraRig::CameraController::GetCamera(CameraRig::CameraType::Gameplay);
    ASSERT_NE(gameplay, nullptr);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    engine::Loop::RunFrames(120);
    const engine::Vector3 settled = main->transform()->position();

    gameplay->Shake(0.05f, 0.05f, 0.5f, 2.0f);
    engine::Loop::RunFrames(10);
    EXPECT_TRUE(gameplay->IsShaking());
    EXPECT_LT(engine::math::Distance(main->transform()->position(), settled), 1e-3f)
        << "the player stands still; only the rig's own camera shakes";
    engine::Loop::RunFrames(60);
    EXPECT_FALSE(gameplay->IsShaking());
    for (const auto& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
