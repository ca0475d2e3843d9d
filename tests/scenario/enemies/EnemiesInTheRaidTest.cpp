// The town's regular enemies in a real raid: every spawn of the map stands as its kind and tier, alive,
// and those by the grocery leave their patrol for a player who walks up, close in and hurt them, while
// the enemies across the map keep to their patrols.
#include <algorithm>
#include <map>

#include "GameRun.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemyType.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/MapRoom.hpp"

namespace {

using engine::Vector3;

constexpr int kTownScene = 2;
// South of the grocery's door, a few metres from a pistol and a bat fighter on patrol (content/maps/town.json).
const Vector3 kByTheGrocery{-45.0f, 0.0f, 26.5f};

float Flat(Vector3 a, Vector3 b) { return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z)); }

class EnemiesInTheRaid : public GameRun {
protected:
    void EnterTown() {
        StoreRaidLaunch(0, 0, 900);
        Enter(kTownScene);
        ASSERT_TRUE(RunUntilTheRaidIsActive());
    }
    static BaseEnemyBehavior* Nearest(Vector3 at, EnemyType type) {
        BaseEnemyBehavior* best = nullptr;
        for (BaseEnemyBehavior* e : ActiveRoom::Enemies())
            if (e->GetEnemyType() == type && (!best || Flat(e->Position(), at) < Flat(best->Position(), at)))
                best = e;
        return best;
    }
};

TEST_F(EnemiesInTheRaid, EverySpawnStandsAsItsKindAndTier) {
    EnterTown();
    ASSERT_NE(MapRoom::Current(), nullptr);
    std::map<std::pair<EnemyType, bool>, int> wanted, standing;
    for (const EnemyEntityData& e : MapRoom::Current()->enemyEntities) ++wanted[{e.EnemyType, e.IsElite}];
    for (BaseEnemyBehavior* e : ActiveRoom::Enemies()) {
        EXPECT_TRUE(!e->IsDead() || e->IsAbsent()) << "a hidden boss is absent, not dead";
        EXPECT_GT(e->CurrentHealth(), 0.0f);
        EXPECT_EQ(e->CurrentHealth(), e->MaxHealth());
        ++standing[{e->GetEnemyType(), e->Tier() == EnemyTier::Elite}];
    }
    // House enemies may stand beside them; every map spawn must be there.
    for (const auto& [key, count] : wanted)
        EXPECT_GE(standing[key], count) << ToString(key.first) << (key.second ? " elite" : "");
}

TEST_F(EnemiesInTheRaid, ThoseNearThePlayerCloseInAndHurtItAndTheOthersKeepTheirPatrol) {
    EnterTown();
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    ASSERT_NE(player, nullptr);
    BaseEnemyBehavior* bat = Nearest(kByTheGrocery, EnemyType::BatMelee);
    ASSERT_NE(bat, nullptr);
    // Far from the grocery: the elite rifle in the north-east.
    BaseEnemyBehavior* far = Nearest({51.5f, 0.0f, 73.3f}, EnemyType::Rifle);
    ASSERT_NE(far, nullptr);
    const Vector3 farStart = far->Position();

    player->SetPosition(kByTheGrocery);
    const float health = player->CurrentHealth();
    auto from = [player](BaseEnemyBehavior* e) { return Flat(e->Position(), player->transform()->position()); };
    float batClosest = from(bat);
    for (int i = 0; i < 12 * 60 && !CharacterBehaviour::IsDead(); ++i) {
        engine::Loop::RunSeconds(1.0 / 60.0);
        batClosest = std::min(batClosest, from(bat));
    }
    EXPECT_LT(player->CurrentHealth(), health) << "nobody hurt the player";
    EXPECT_LT(batClosest, 2.0f) << "the bat fighter never came into reach";
    EXPECT_LT(Flat(far->Position(), farStart), 12.0f) << "an enemy far away left its patrol";
    EXPECT_FALSE(far->IsDead());
}

}  // namespace
