// The player on a raid map as the camp sends it there, armed with its first-run pistol and rounds in the
// backpack: it walks where the input points, relative to the camera, and the map's walls hold it; it
// turns to the closest enemy and shoots it, one round a shot. With HOLDOUT_SCREENSHOT_DIR set (run under
// Xvfb) the fight is drawn and kept as a picture.
#include <cstdlib>
#include <string>

#include <glm/geometric.hpp>

#include "GameRun.hpp"
#include "engine/core/Time.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Physics.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/IControlBehavior.hpp"
#include "raid/control/KeyboardControl.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/weapons/PhysicsHelper.hpp"

namespace {

using engine::Vector3;

constexpr int kTownScene = 2;
constexpr int kRounds = 60;

// The movement intent of the test, in place of the keyboard or the joystick.
class ScriptedControl final : public engine::Component, public IControlBehavior {
public:
    Vector3 MovementInput() const override { return input; }
    bool IsMovementInputNonZero() const override { return input != Vector3(0.0f); }
    void EnableMovementControl() override {}
    void DisableMovementControl() override {}
    void ResetControl() override { input = Vector3(0.0f); }
    Vector3 input{0.0f};
};

class PlayerRaid : public GameRun {
protected:
    void SetUp() override {
        screenshots_ = std::getenv("HOLDOUT_SCREENSHOT_DIR");
        if (screenshots_) {
            engine::gl::WindowOptions o;
            o.width = 960;
            o.height = 540;
            o.hidden = true;
            drawing_ = engine::gl::Window::Open(o) && engine::gl::Graphics::Start();
        }
        GameRun::SetUp();
        if (drawing_) engine::Screen::SetSize(960, 540);
    }
    void TearDown() override {
        GameRun::TearDown();
        if (drawing_) {
            engine::gl::Graphics::Stop();
            engine::gl::Window::Close();
        }
    }

    // Rounds for the first-run pistol into the backpack, then into the town; returns once the raid runs.
    // With `scripted` the test steers through `control`; otherwise the shipped input source stays.
    void EnterTownArmed(bool scripted = true) {
        InventoryManager* inventory = InventoryManager::Instance();
        ASSERT_NE(inventory, nullptr);
        const auto* gun = dynamic_cast<const InventoryItem_Weapon*>(inventory->WeaponItems[0]->ItemData);
        ASSERT_NE(gun, nullptr) << "the first run carries a gun";
        const auto* ammo = InventoryManager::Data()->GetByTitle<InventoryItem_Ammo>(gun->Ammo);
        ASSERT_NE(ammo, nullptr) << gun->Ammo;
        ASSERT_TRUE(inventory->TryAdd(0, ammo, kRounds, false));
        StoreRaidLaunch(0, 0, 900);
        Enter(kTownScene);
        ASSERT_TRUE(RunUntilTheRaidIsActive());
        player = CharacterBehaviour::GetBehaviour();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->IsActive());
        if (!scripted) return;
        control = engine::GameObject::Create("[SCRIPTED CONTROL]")->AddComponent<ScriptedControl>();
        Control::SetControl(control);
    }
    // The input that walks the player along `world` (a ground direction) under the current camera.
    static Vector3 InputFor(Vector3 world) {
        const engine::Quaternion yaw =
            engine::math::AngleAxis(-Zarn::CameraController::CameraYaw(), engine::math::Up());
        return yaw * world;
    }
    void Draw(const std::string& name) const {
        if (!drawing_) return;
        engine::Loop::Frame();
        engine::gl::Graphics::SaveScreenshot(std::string(screenshots_) + "/" + name);
    }

    CharacterBehaviour* player = nullptr;
    ScriptedControl* control = nullptr;
    const char* screenshots_ = nullptr;
    bool drawing_ = false;
};

TEST_F(PlayerRaid, WalksWhereTheInputPointsAndTheMapsWallsHoldIt) {
    EnterTownArmed();
    if (HasFatalFailure()) return;
    ActiveRoom::ClearEnemies();  // nobody to stop the walk
    // Open ground east of the long wall at x = -60 (z from -15 to 15).
    player->SetPosition(Vector3(-55.0f, 0.0f, 0.0f));
    engine::Loop::Frame();
    const Vector3 start = player->transform()->position();

    control->input = InputFor(Vector3(0.0f, 0.0f, 1.0f));
    engine::Loop::RunSeconds(1.0);
    const Vector3 walked = player->transform()->position() - start;
    EXPECT_GT(walked.z, 2.0f) << "a second of full input walks the player a good way";
    EXPECT_LT(std::abs(walked.x), 0.5f) << "along the input, turned by the camera";
    EXPECT_TRUE(player->IsMoving());
    Draw("raid-player-walking.png");

    control->input = InputFor(Vector3(-1.0f, 0.0f, 0.0f));
    engine::Loop::RunSeconds(3.0);
    EXPECT_GT(player->transform()->position().x, -60.0f) << "the wall holds the player";
    EXPECT_LT(player->transform()->position().x, -58.0f) << "the player walked up to the wall";
    ASSERT_NE(player->Agent(), nullptr);
    EXPECT_TRUE(player->Agent()->isOnNavMesh());

    control->input = Vector3(0.0f);
    engine::Loop::RunSeconds(0.2);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(PlayerRaid, AnInputFileHoldingWWalksThePlayerAwayFromTheCamera) {
    // Through the real path: the input file's key events, the keyboard source the shipped settings pick,
    // the character turning the input by the camera's yaw.
    EnterTownArmed(/*scripted=*/false);
    if (HasFatalFailure()) return;
    ASSERT_NE(dynamic_cast<KeyboardControl*>(Control::CurrentControl()), nullptr)
        << "the shipped control settings choose the keyboard";
    ActiveRoom::ClearEnemies();
    player->SetPosition(Vector3(-55.0f, 0.0f, 0.0f));
    engine::Loop::Frame();
    const Vector3 start = player->transform()->position();

    // W held for one second from the next frame, as an input file given to `--script` would hold it.
    const double down = double(engine::Time::unscaledTime());
    const std::string script = R"([{"time": )" + std::to_string(down) + R"(, "type": "keyDown", "key": "W"},
                                   {"time": )" + std::to_string(down + 1.0) + R"(, "type": "keyUp", "key": "W"}])";
    ASSERT_TRUE(engine::InputScript::LoadText(script, "walk"));
    engine::Loop::RunSeconds(0.5);
    EXPECT_TRUE(player->IsMoving());
    engine::Loop::RunSeconds(0.6);
    EXPECT_TRUE(engine::InputScript::finished());

    const Vector3 walked = player->transform()->position() - start;
    const Vector3 away = engine::math::AngleAxis(Zarn::CameraController::CameraYaw(), engine::math::Up()) *
                         Vector3(0.0f, 0.0f, 1.0f);
    EXPECT_GT(glm::dot(walked, away), 2.0f) << "W walks the player up the screen";
    EXPECT_LT(glm::length(walked - glm::dot(walked, away) * away), 0.5f) << "and nowhere else";
    engine::Loop::RunSeconds(0.2);
    EXPECT_FALSE(player->IsMoving()) << "released, the player stops";
}

TEST_F(PlayerRaid, TurnsToTheClosestEnemyAndShootsItOneRoundAShot) {
    EnterTownArmed();
    if (HasFatalFailure()) return;
    const int loaded = player->MagazineRounds(0);
    ASSERT_GT(loaded, 0) << "the magazine filled from the backpack";

    // The first living enemy with a free spot on the mesh a few metres from it and a clear line between
    // the two; the others go, so only this one is in range.
    BaseEnemyBehavior* enemy = nullptr;
    Vector3 stand{0.0f};
    const uint32_t obstacles = 1u << PhysicsHelper::LAYER_OBSTACLE();
    for (BaseEnemyBehavior* candidate : ActiveRoom::GetAliveEnemies()) {
        for (Vector3 offset : {Vector3(0, 0, -5), Vector3(5, 0, 0), Vector3(-5, 0, 0), Vector3(0, 0, 5)}) {
            const Vector3 at = candidate->Position() + offset;
            const auto onMesh = engine::NavMesh::SamplePosition(at, 0.3f);
            const Vector3 chest(0.0f, 1.0f, 0.0f);
            if (!onMesh || engine::Physics::Raycast(at + chest, -offset / 5.0f, 5.0f, obstacles)) continue;
            enemy = candidate;
            stand = onMesh->position;
            break;
        }
        if (enemy) break;
    }
    ASSERT_NE(enemy, nullptr) << "the town has an enemy in the open";
    for (BaseEnemyBehavior* other : ActiveRoom::GetAliveEnemies())
        if (other != enemy) engine::Destroy(other->gameObject());
    player->SetPosition(stand);
    const float health = enemy->CurrentHealth();

    bool hit = false, drawn = false;
    for (int frame = 0; frame < 60 * 4 && !hit; ++frame) {
        engine::Loop::Frame();
        hit = enemy->IsDead() || enemy->CurrentHealth() < health;
        // The first bullet on its way (a frame later).
        if (!drawn && player->MagazineRounds(0) < loaded) {
            drawn = true;
            Draw("raid-player-shooting.png");
        }
    }
    EXPECT_TRUE(hit) << "the enemy was shot";
    EXPECT_TRUE(player->IsCloseEnemyFound());
    const int spent = loaded - player->MagazineRounds(0);
    EXPECT_GE(spent, 1);
    const Vector3 facing = player->transform()->forward();
    const Vector3 toEnemy =
        engine::math::Normalized(Vector3(enemy->Position().x, 0.0f, enemy->Position().z) -
                                 Vector3(player->transform()->position().x, 0.0f, player->transform()->position().z));
    EXPECT_GT(glm::dot(facing, toEnemy), 0.9f) << "the player faces what it shoots";
}

}  // namespace
