// The town map drawn through Mesa from the follow camera, in the raid's look: the pixels where the layout
// puts a house and an obstacle carry their colours, and the player stands out from the dark ground.
// HOLDOUT_SCREENSHOT_DIR keeps the picture.
#include <cstdlib>
#include <thread>

#include "GameRun.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/render/Camera.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"

namespace {

using engine::Vector3;
using engine::gl::Graphics;

constexpr int kWidth = 960, kHeight = 540;
constexpr int kTownScene = 2;
// South of the grocery's door, with a parked obstacle to the right (content/maps/town.json).
const Vector3 kStandAt{-45.0f, 0.0f, 26.5f};
const Vector3 kRoofFront{-45.0f, 3.2f, 31.5f};
const Vector3 kObstacleTop{-40.0f, 1.4f, 27.0f};
const Vector3 kGroundBetween{-42.5f, 0.0f, 24.0f};

struct Rgb {
    int r, g, b;
};

class RaidLook : public GameRun {
protected:
    static void SetUpTestSuite() {
        engine::gl::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.hidden = true;
        opened_ = engine::gl::Window::Open(o) && Graphics::Start();
    }
    static void TearDownTestSuite() {
        Graphics::Stop();
        engine::gl::Window::Close();
    }
    void SetUp() override {
        if (!opened_) {
            if (std::getenv("HOLDOUT_REQUIRE_DISPLAY")) FAIL() << "no GL window on a display that should have one";
            GTEST_SKIP() << "no display: run through tests/engine/gl/under-xvfb.sh";
        }
        GameRun::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
    }
    // The colour of the picture where the main camera sees `world`, averaged over a few pixels.
    static Rgb At(const engine::gl::RgbaImage& image, Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = std::clamp(int(p.x) + dx, 0, image.width - 1);
                const int y = std::clamp(int(p.y) + dy, 0, image.height - 1);
                const uint8_t* px = image.At(x, y);
                r += px[0], g += px[1], b += px[2], ++n;
            }
        return {r / n, g / n, b / n};
    }
    static bool InView(Vector3 world) {
        const Vector3 v = engine::Camera::main()->WorldToViewportPoint(world);
        return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
    }

    static bool opened_;
};
bool RaidLook::opened_ = false;

TEST_F(RaidLook, TheTownReadsFromTheFollowCamera) {
    StoreRaidLaunch(0, 0, 900);
    Enter(kTownScene);
    engine::Loop::RunUntil([] {
        std::this_thread::yield();
        return GameController::IsGameActive();
    }, 5'000'000);
    ASSERT_TRUE(GameController::IsGameActive());
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    ASSERT_NE(player, nullptr);
    player->SetPosition(kStandAt);
    engine::Loop::RunSeconds(4.0);  // the follow camera catches up, the start's toasts go
    const engine::gl::RgbaImage image = Graphics::ReadPixels();
    if (const char* dir = std::getenv("HOLDOUT_SCREENSHOT_DIR"))
        Graphics::SaveScreenshot(std::string(dir) + "/raid-town.png");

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
    const int apart = std::abs(playerColour.r - ground.r) + std::abs(playerColour.g - ground.g) +
                      std::abs(playerColour.b - ground.b);
    EXPECT_GT(apart, 40) << "the player stands out from the ground where it was placed";
}

}  // namespace
