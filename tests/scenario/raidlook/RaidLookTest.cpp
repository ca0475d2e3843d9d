// The town map drawn through Mesa from the follow camera, in the raid's look: the pixels where the layout
// puts a house and an obstacle carry their colours, and the player stands out from the dark ground.
// HOLDOUT_SCREENSHOT_DIR keeps the picture.
#include <cstdlib>

#include "PictureRun.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/render/Camera.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"

namespace {

using engine::Vector3;
using engine::gl::Graphics;

constexpr int kTownScene = 2;
// South of the grocery's door, with a parked obstacle to the right (content/maps/town.json).
const Vector3 kStandAt{-45.0f, 0.0f, 26.5f};
const Vector3 kRoofFront{-45.0f, 3.2f, 31.5f};
const Vector3 kObstacleTop{-40.0f, 1.4f, 27.0f};
const Vector3 kGroundBetween{-42.5f, 0.0f, 24.0f};

class RaidLook : public PictureRun<960, 540> {
protected:
    static bool InView(Vector3 world) {
        const Vector3 v = engine::Camera::main()->WorldToViewportPoint(world);
        return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
    }
};

TEST_F(RaidLook, TheTownReadsFromTheFollowCamera) {
    StoreRaidLaunch(0, 0, 900);
    Enter(kTownScene);
    ASSERT_TRUE(RunUntilTheRaidIsActive());
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    ASSERT_NE(player, nullptr);
    player->SetPosition(kStandAt);
    // The enemies near the shop may reach the player in these seconds: no hit may tint the picture red.
    player->MakeInvulnerable(60.0f);
    engine::Loop::RunSeconds(4.0);  // the follow camera catches up, the start's toasts go
    const engine::gl::RgbaImage image = Graphics::ReadPixels();
    Keep("raid-town.png");

    const Vector3 body = player->transform()->position() + Vector3(0.0f, 1.6f, 0.0f);  // head and shoulders
    for (Vector3 p : {body, kRoofFront, kObstacleTop, kGroundBetween}) ASSERT_TRUE(InView(p));
    const Rgb playerColour = At(image, body);
    const Rgb roof = At(image, kRoofFront);
    EXPECT_GT(roof.r, roof.b + 25) << "the house's roof is brown";
    const Rgb obstacle = At(image, kObstacleTop);
    EXPECT_GT(obstacle.r, 110) << "obstacles are light grey";
    EXPECT_LT(std::abs(obstacle.r - obstacle.b), 30);
    const Rgb ground = At(image, kGroundBetween);
    EXPECT_LT(ground.r + ground.g + ground.b, 3 * 90) << "the ground is dark";
    const int apart =
        std::abs(playerColour.r - ground.r) + std::abs(playerColour.g - ground.g) + std::abs(playerColour.b - ground.b);
    EXPECT_GT(apart, 40) << "the player stands out from the ground where it was placed";
}

}  // namespace
