// The town's boss area drawn through Mesa from the follow camera: the bomber, twice a regular enemy's
// size in its own red, lobbing bombs at the player; then the coins it drops and the two chests at the
// area's edge. HOLDOUT_SCREENSHOT_DIR keeps the pictures ("raid-boss.png", "raid-boss-drops.png").
#include <cstdlib>
#include <thread>

#include "GameRun.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/render/Camera.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/enemy/BossBombBehaviour.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"
#include "raid/level/ActiveRoom.hpp"

namespace {

using engine::Vector3;
using engine::gl::Graphics;

constexpr int kWidth = 960, kHeight = 540;
constexpr int kTownScene = 2;

class BossLook : public GameRun {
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
    static void Keep(const char* name) {
        if (const char* dir = std::getenv("HOLDOUT_SCREENSHOT_DIR")) Graphics::SaveScreenshot(std::string(dir) + "/" + name);
    }
    static int Red(const engine::gl::RgbaImage& image, Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        const uint8_t* px = image.At(std::clamp(int(p.x), 0, image.width - 1), std::clamp(int(p.y), 0, image.height - 1));
        return int(px[0]) - int(px[2]);
    }
    static bool opened_;
};
bool BossLook::opened_ = false;

TEST_F(BossLook, TheBomberAndItsBombsReadFromTheFollowCamera) {
    StoreRaidLaunch(0, 0, 900);
    Enter(kTownScene);
    engine::Loop::RunUntil([] {
        std::this_thread::yield();
        return GameController::IsGameActive();
    }, 5'000'000);
    ASSERT_TRUE(GameController::IsGameActive());
    BossBomberBehaviour* boss = nullptr;
    for (BaseEnemyBehavior* e : ActiveRoom::Enemies())
        if (auto* b = dynamic_cast<BossBomberBehaviour*>(e)) boss = b;
    ASSERT_NE(boss, nullptr);
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    player->SetPosition(boss->Position() + Vector3(0.0f, 0.0f, 7.0f));
    engine::Loop::RunUntil([boss] { return !boss->IsAbsent(); }, 600);
    ASSERT_FALSE(boss->IsAbsent());
    engine::Loop::RunUntil([] { return !engine::FindObjectsOfType<BossBombBehaviour>().empty(); }, 600);
    engine::Loop::RunSeconds(0.5);
    const engine::gl::RgbaImage image = Graphics::ReadPixels();
    Keep("raid-boss.png");
    EXPECT_GT(Red(image, boss->Position() + Vector3(0.0f, 2.4f, 0.0f)), 40) << "the bomber's red body";

    boss->TakeDamage(1e7f, boss->Position(), {0, 0, 1});
    engine::Loop::RunSeconds(1.2);
    EXPECT_FALSE(Drop::ActiveObjects().empty());
    Graphics::ReadPixels();
    Keep("raid-boss-drops.png");
}

}  // namespace
