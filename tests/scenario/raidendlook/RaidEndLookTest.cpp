// The raid HUD and its screens drawn through Mesa: the minimap shows the map around the player, the
// countdown sits light on its dark pill, and the end screen covers the raid. HOLDOUT_SCREENSHOT_DIR
// keeps the pictures (raid-hud.png, raid-map.png, raid-end.png, raid-quit.png).
#include <cstdlib>
#include <string>

#include "PictureRun.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/ui/game/ExitUI.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"

namespace {

using engine::gl::Graphics;

constexpr int kTownScene = 2;

class RaidEndLook : public PictureRun<1280, 720> {
protected:
    static engine::gl::RgbaImage Shot(const char* name) {
        engine::Loop::Frame();
        engine::gl::RgbaImage image = Graphics::ReadPixels();
        Keep(name);
        return image;
    }
    // The brightness (0..765) of the picture at the middle of a UI element.
    static int Brightness(const engine::gl::RgbaImage& image, engine::Component* element) {
        engine::Vector3 corners[4];
        engine::ui::RectOf(element)->GetWorldCorners(corners);  // an overlay canvas: screen pixels
        const engine::Vector3 p = (corners[0] + corners[2]) * 0.5f;
        const int x = std::clamp(int(p.x), 0, image.width - 1), y = std::clamp(int(p.y), 0, image.height - 1);
        const uint8_t* px = image.At(x, y);
        return px[0] + px[1] + px[2];
    }
    static void Real(float seconds) {
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-4f) engine::Loop::Frame();
    }
};

TEST_F(RaidEndLook, TheHudTheMapAndTheEndScreensRead) {
    StoreRaidLaunch(0, 1, 660);
    Enter(kTownScene);
    ASSERT_TRUE(RunUntilTheRaidIsActive());
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    player->MakeInvulnerable(1000.0f);
    player->TakeDamage(0.0f);
    engine::Loop::RunSeconds(3.0);  // the arrival frame and the start's toasts go
    GameFunctionUI* hud = GameFunctionUI::Instance();
    ASSERT_NE(hud, nullptr);
    hud->OnKill(EnemyTier::Elite);
    engine::Loop::RunSeconds(0.5);
    const engine::gl::RgbaImage picture = Shot("raid-hud.png");
    EXPECT_GT(Brightness(picture, hud->TimeText.get()), 150) << "the countdown's digits are light";

    hud->OpenMap(true);
    engine::Loop::RunFrames(3);  // the map camera draws the whole map into its texture
    Shot("raid-map.png");
    hud->OpenMap(false);

    ExitUI* dialog = engine::FindObjectOfType<ExitUI>();
    dialog->Open();
    Real(0.4f);
    Shot("raid-quit.png");
    dialog->Exit();
    Real(0.4f);

    player->MakeInvulnerable(0.0f);
    player->TakeDamage(1e6f);
    Real(1.3f);
    const engine::gl::RgbaImage end = Shot("raid-end.png");
    GameOverUI* screen = GameOverUI::Instance();
    EXPECT_EQ(screen->Title->text(), "撤离失败");
    EXPECT_GT(Brightness(end, screen->ExitButton.get()), 200) << "the exit button stands out";
}

}  // namespace
