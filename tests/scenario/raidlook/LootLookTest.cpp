// The loot in the raid's look, drawn through Mesa: crates stand out from the dark ground, a searched one
// takes the colour of the best it gave, and the bag screen covers the raid with the open container's
// cells. HOLDOUT_SCREENSHOT_DIR keeps the pictures.
#include <cstdlib>

#include "PictureRun.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/render/Camera.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/ui/game/BackpackUI.hpp"
#include "raid/ui/game/RaidPause.hpp"

namespace {

using engine::Vector3;
using engine::gl::Graphics;

constexpr int kTownScene = 2;
// Before the crate and the key box east of the inn (content/maps/town.json).
const Vector3 kStandAt{57.0f, 0.0f, 32.2f};
const Vector3 kCrate{57.7f, 0.0f, 34.7f};
const Vector3 kGround{60.0f, 0.0f, 31.0f};

class LootLook : public PictureRun<960, 540> {
protected:
    static Trophy* NearestContainer(Vector3 at) {
        Trophy* best = nullptr;
        float bestDistance = 1e9f;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Trophy"))
            if (Trophy* t = go->GetComponent<Trophy>()) {
                const float d = engine::math::Distance(go->transform()->position(), at);
                if (d < bestDistance) bestDistance = d, best = t;
            }
        return best;
    }
};

TEST_F(LootLook, CratesStandOutAndTheBagScreenShowsTheSearch) {
    StoreRaidLaunch(0, 0, 900);
    Enter(kTownScene);
    ASSERT_TRUE(RunUntilTheRaidIsActive());
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    ASSERT_NE(player, nullptr);
    player->SetPosition(kStandAt);
    engine::Loop::RunSeconds(4.0);  // the follow camera catches up, the start's toasts go

    const engine::gl::RgbaImage street = Graphics::ReadPixels();
    Keep("raid-loot.png");
    const Rgb crate = At(street, kCrate + Vector3(0.0f, 0.8f, 0.0f));
    const Rgb ground = At(street, kGround);
    const Rgb shut = At(street, kCrate + Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_GT(crate.Sum(), ground.Sum() + 60) << "a crate stands out from the ground";
    EXPECT_GT(crate.r, crate.b + 20) << "a wooden crate is brown";

    // Open it from the finder's button (the crate is within reach) and let every cell be searched.
    Trophy* box = NearestContainer(kCrate);
    ASSERT_NE(box, nullptr);
    box->OnOpen();
    ASSERT_TRUE(RaidPause::IsPaused());
    engine::Loop::RunSeconds(3.0);
    ASSERT_EQ(BackpackUI::Instance()->state(), BackpackUI::State::Open);
    for (int i = 0; i + 1 < int(box->TrophySearchItems.size()); ++i) EXPECT_EQ(box->CellState(i), Trophy::Searched);
    const engine::gl::RgbaImage bag = Graphics::ReadPixels();
    Keep("bag.png");
    // The screen is opaque: where the crate was drawn the screen's own dark shows.
    const Rgb over = At(bag, kWidth / 2, kHeight - 30);  // the header, between the title and the found value
    EXPECT_LT(over.Sum(), 3 * 60) << "the bag screen covers the raid";

    BackpackUI::Instance()->Exit();
    engine::Loop::RunSeconds(1.0);
    EXPECT_FALSE(RaidPause::IsPaused());
    engine::Loop::RunSeconds(0.5);
    const engine::gl::RgbaImage after = Graphics::ReadPixels();
    const Rgb searched = At(after, kCrate + Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_GT(std::abs(searched.r - shut.r) + std::abs(searched.g - shut.g) + std::abs(searched.b - shut.b), 20)
        << "a searched crate, its lid open, shows its loot's colour";
    Keep("raid-loot-searched.png");
}

}  // namespace
