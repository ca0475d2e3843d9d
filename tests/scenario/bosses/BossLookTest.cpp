// The town's boss area drawn through Mesa from the follow camera: the bomber, twice a regular enemy's
// size in its own red, lobbing bombs at the player; then the coins it drops and the two chests at the
// area's edge. HOLDOUT_SCREENSHOT_DIR keeps the pictures ("raid-boss.png", "raid-boss-drops.png").
#include <cstdlib>

#include "PictureRun.hpp"
#include "engine/gl/Graphics.hpp"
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

constexpr int kTownScene = 2;

class BossLook : public PictureRun<960, 540> {
protected:
    static int Red(const engine::gl::RgbaImage& image, Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        const uint8_t* px =
            image.At(std::clamp(int(p.x), 0, image.width - 1), std::clamp(int(p.y), 0, image.height - 1));
        return int(px[0]) - int(px[2]);
    }
};

TEST_F(BossLook, TheBomberAndItsBombsReadFromTheFollowCamera) {
    StoreRaidLaunch(0, 0, 900);
    Enter(kTownScene);
    ASSERT_TRUE(RunUntilTheRaidIsActive());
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
