// Containers and the raid's loot budgets: the cells a container gets, the rolls against the budgets
// (seeded), the pools by map and tier, empty pools and what a found item looks like.
#include <algorithm>
#include <map>
#include <set>

#include "LootFixture.hpp"
#include "engine/core/Templates.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/states/RangeStateMachine.hpp"

namespace {

using Q = ItemQuality;

// The tests take a TrophyManager with known budgets from Raid(), make containers with Container()
// and roll their cells through SearchTrophy, SearchTrophyAD or RollAll. A roll picks a quality,
// the budgets decide whether it is granted or lowered, and the pools supply the item. The budgets
// belong to the manager and are shared by the containers of a raid, so the order of rolls matters.
// Where an exact count depends on the dice, the test seeds the generator first.
struct TrophyRollsTest : LootFixture {
    // The quality of the item in cell `i`.
    static Q QualityAt(const Trophy& t, int i) { return t.TrophyItems[size_t(i)]->ItemData->Quality; }
};

// ------------------------------------------------------------------ cells

TEST_F(TrophyRollsTest, ACapacityGivesThatManyClosedCellsAndOneAdvertCell) {
    Raid();
    for (int capacity : {3, 1, 0, -2}) {
        Trophy* t = Container(capacity);
        const size_t normal = size_t(std::max(capacity, 0));
        // The advert cell comes on top of the capacity and is the last one: capacity 3 gives four
        // cells, while 0 and -2 both leave just that one.
        ASSERT_EQ(t->TrophyItems.size(), normal + 1) << capacity;
        std::vector<int> states(normal, Trophy::NotSearched);
        states.push_back(Trophy::AdvertLocked);
        EXPECT_EQ(t->TrophySearchItems, states) << capacity;
        for (const InventoryCell& cell : t->TrophyItems) EXPECT_TRUE(cell->IsEmpty());
    }
}

TEST_F(TrophyRollsTest, ACellIsRolledOnceAndKeepsItsItem) {
    // The last pair draws an advert budget of 5, as its upper bound is exclusive. With a capacity
    // of 2 the normal cells are 0 and 1, and the advert cell has index 2.
    Raid({0, 1}, {0, 1}, {0, 1}, {5, 6});
    Trophy* t = Container(2);
    t->SearchTrophy(0);
    const InventoryCell first = t->TrophyItems[0];
    ASSERT_FALSE(first->IsEmpty());
    EXPECT_EQ(t->CellState(0), Trophy::Searched);
    // Neither a second search nor an advert roll of a normal cell changes it.
    t->SearchTrophy(0);
    t->SearchTrophyAD(0);
    EXPECT_EQ(t->TrophyItems[0], first);
    // The advert cell only through its own roll, once.
    t->SearchTrophy(2);
    EXPECT_TRUE(t->TrophyItems[2]->IsEmpty());
    t->SearchTrophyAD(2);
    const InventoryCell advert = t->TrophyItems[2];
    EXPECT_FALSE(advert->IsEmpty());
    t->SearchTrophyAD(2);
    EXPECT_EQ(t->TrophyItems[2], advert);
    // Cells outside the row are refused with a line, not touched.
    engine::Log::Clear();
    t->SearchTrophy(7);
    t->SearchTrophyAD(-1);
    EXPECT_TRUE(engine::Log::Contains("no cell 7"));
}

// Ammunition comes as a full stack of 300 and a weapon with its full health of 120. The key comes
// singly although its stack size is 5, so filling the stack is not the rule for other items.
TEST_F(TrophyRollsTest, AFoundItemIsMarkedAndComesWhole) {
    Raid();
    Inventory_Item rounds, gun, scrap;
    Trophy::FillFound(rounds, ammo);
    Trophy::FillFound(gun, revolver);
    Trophy::FillFound(scrap, key);
    EXPECT_EQ(rounds.Quantity, 300);
    EXPECT_EQ(gun.Quantity, 1);
    EXPECT_EQ(gun.Health, 120);
    EXPECT_EQ(scrap.Quantity, 1);
    for (const Inventory_Item* cell : {&rounds, &gun, &scrap}) {
        EXPECT_TRUE(cell->IsGame);
        EXPECT_FALSE(cell->IsBuyShop);
    }
    // A round stack never exceeds its stack size.
    ammo->OverlayQuantity = 120;
    // The cell already holds 300 rounds; filling it again replaces that amount with the new stack
    // size and does not add to it.
    Trophy::FillFound(rounds, ammo);
    EXPECT_EQ(rounds.Quantity, 120);
}

// ------------------------------------------------------------------ quality bands and budgets

TEST_F(TrophyRollsTest, TheBandsSplitAHundred) {
    Raid();
    // Container() creates an OpenedTrophy behind the base pointer, so the cast is valid. That type
    // makes QualityOf reachable for the test.
    auto* t = static_cast<OpenedTrophy*>(Container());
    const std::pair<int, Q> cases[] = {{1, Q::Legendary}, {4, Q::Legendary}, {5, Q::Rare},   {19, Q::Rare},
                                       {20, Q::Refine},   {49, Q::Refine},   {50, Q::General}, {100, Q::General}};
    for (auto [roll, quality] : cases) EXPECT_EQ(t->QualityOf(roll), int(quality)) << roll;
    std::map<int, int> counts;
    // Going through each roll from 1 to 100 gives the width of the bands: 4 legendary (1 to 4), 15
    // rare (5 to 19), 30 refine (20 to 49) and 51 general (50 to 100). The keys are the quality
    // numbers, with 0 for general and 3 for legendary.
    for (int roll = 1; roll <= 100; ++roll) ++counts[t->QualityOf(roll)];
    EXPECT_EQ(counts, (std::map<int, int>{{0, 51}, {1, 30}, {2, 15}, {3, 4}}));
}

// The default pairs of (0, 1) draw budgets of zero. Whatever band a cell rolls, it drops down to
// general, which has no budget and therefore fills all 60 cells.
TEST_F(TrophyRollsTest, WithEveryBudgetSpentOnlyGeneralItemsCome) {
    Raid();
    Trophy* t = Container(60);
    RollAll(*t);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(QualityAt(*t, i), Q::General) << i;
}

// A roll starts at its own quality and steps down until a budget is left. Two legendary rolls find
// Legendary at 0 and spend Rare from 2 to 0; the next rare roll takes the one Refine, and the one
// after it ends at general.
TEST_F(TrophyRollsTest, BudgetsLimitAndFallBackOneQualityAtATime) {
    TrophyManager* budgets = Raid();
    budgets->Legendary = 0;
    budgets->Rare = 2;
    budgets->Refine = 1;
    EXPECT_EQ(budgets->TryGetQualityItem(3, false)->Quality, Q::Rare);
    EXPECT_EQ(budgets->Rare, 1);
    EXPECT_EQ(budgets->TryGetQualityItem(3, false)->Quality, Q::Rare);
    EXPECT_EQ(budgets->TryGetQualityItem(2, false)->Quality, Q::Refine);
    EXPECT_EQ(budgets->TryGetQualityItem(2, false)->Quality, Q::General);
    EXPECT_EQ(budgets->Rare, 0);
    EXPECT_EQ(budgets->Refine, 0);
    // A boss container tops a spent Rare budget up by one, every time.
    EXPECT_EQ(budgets->TryGetQualityItem(2, true)->Quality, Q::Rare);
    EXPECT_EQ(budgets->Rare, 0);
    // The top-up happens before the quality is looked at: even a general roll lifts Rare from 0 to
    // 1, and since nothing rare is taken, the 1 remains.
    EXPECT_EQ(budgets->TryGetQualityItem(0, true)->Quality, Q::General);
    EXPECT_EQ(budgets->Rare, 1);
}

// Twenty containers of five cells make 100 rolls against budgets of 2, 4 and 6. With this seed
// enough high rolls come to spend all 12, and the other 88 cells are general.
TEST_F(TrophyRollsTest, AcrossARaidNoQualityExceedsItsBudget) {
    engine::Random::InitState(77);
    TrophyManager* budgets = Raid({2, 3}, {4, 5}, {6, 7});
    ASSERT_EQ(budgets->Legendary, 2);
    std::map<Q, int> found;
    for (int c = 0; c < 20; ++c) {
        Trophy* t = Container(5);
        RollAll(*t);
        for (int i = 0; i < 5; ++i) ++found[QualityAt(*t, i)];
    }
    EXPECT_EQ(found[Q::Legendary], 2);
    EXPECT_EQ(found[Q::Rare], 4);
    EXPECT_EQ(found[Q::Refine], 6);
    EXPECT_EQ(found[Q::General], 100 - 12);
    EXPECT_EQ(budgets->Legendary + budgets->Rare + budgets->Refine, 0);
}

// The lower bound stays and the exclusive upper bound is multiplied by the difficulty plus one.
// For the pair (2, 4) this gives 2 to 3, 2 to 7 and 2 to 11.
TEST_F(TrophyRollsTest, BudgetsAreDrawnWithTheUpperBoundScaledByTheDifficulty) {
    for (int d : {0, 1, 2}) {
        SCOPED_TRACE(d);
        Difficulty(d);
        std::set<int> seen;
        // A manager draws its budgets once, so each sample needs a new one. In 300 samples of at
        // most ten values, missing either end is practically impossible.
        for (int i = 0; i < 300; ++i) seen.insert(Raid({2, 4})->Legendary);
        EXPECT_EQ(*seen.begin(), 2);
        EXPECT_EQ(*seen.rbegin(), 4 * (d + 1) - 1);
    }
}

// ------------------------------------------------------------------ the advert cell

TEST_F(TrophyRollsTest, TheAdvertCellIsRareUnlessItsLegendaryBudgetLasts) {
    TrophyManager* budgets = Raid({0, 1}, {0, 1}, {0, 1}, {0, 1});
    // With LegendaryAD at 0 the cell still gives a rare item although Rare is 0 too, so it does
    // not draw on the normal budget.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(budgets->TryGetADItem()->Quality, Q::Rare);
    budgets->LegendaryAD = 3;
    budgets->Rare = 5;
    std::map<Q, int> found;
    for (int i = 0; i < 100; ++i) ++found[budgets->TryGetADItem()->Quality];
    EXPECT_EQ(found[Q::Legendary], 3);
    EXPECT_EQ(found[Q::Rare], 97);
    EXPECT_EQ(budgets->Rare, 5);  // never touched by the advert cell
}

// ------------------------------------------------------------------ special rolls and pools

TEST_F(TrophyRollsTest, SpecialRollsComeAtMostFixedItemTimes) {
    engine::Random::InitState(5);
    Raid();
    Trophy* keys = Container(40, EnemyTier::Regular, {2, 3});
    // The list has an empty entry on purpose. Both special rolls must still yield a key, so an
    // empty entry must not use one up. Keys are not common items, so a key found in a cell can
    // come from nowhere but a special roll.
    keys->FixedItems = {key, nullptr};
    ASSERT_EQ(keys->FixedItem, 2);
    const std::vector<std::string> found = RollAll(*keys);
    EXPECT_EQ(std::count(found.begin(), found.end(), "绿卡"), 2);
    EXPECT_EQ(keys->FixedItem, 0);
    // A pair of (0, 1) never rolls specially.
    Trophy* none = Container(40, EnemyTier::Regular, {0, 1});
    none->FixedItems = {key};
    EXPECT_EQ(none->FixedItem, 0);
    const std::vector<std::string> plain = RollAll(*none);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "绿卡"), 0);
}

// Two hundred draws per tier are enough to show each item of these small pools, so the sets prove
// both what is in a pool and what is kept out.
TEST_F(TrophyRollsTest, TheTierPoolHoldsTheMapsDropsOfThatTier) {
    TrophyManager* budgets = Raid();
    std::set<std::string> elite, boss;
    for (int i = 0; i < 200; ++i) {
        elite.insert(budgets->TryGetEnemyTierItem(EnemyTier::Elite)->title());
        boss.insert(budgets->TryGetEnemyTierItem(EnemyTier::Boss)->title());
    }
    // The town's elite drops: not the shop's gun, not the plant's suit.
    EXPECT_EQ(elite, (std::set<std::string>{"工装", "左轮"}));
    EXPECT_EQ(boss, (std::set<std::string>{"面具"}));
    // A tier container's special rolls draw from it.
    engine::Random::InitState(3);
    Trophy* body = Container(30, EnemyTier::Boss, {1, 2});
    body->IsTier = true;
    const std::vector<std::string> found = RollAll(*body);
    EXPECT_EQ(std::count(found.begin(), found.end(), "面具"), 1);
}

// The tier travels from the enemy to the container it leaves behind. The template's single special
// roll then draws from that tier's pool, so the drop found in the body shows which tier arrived.
TEST_F(TrophyRollsTest, TheBodyAnEnemyLeavesTakesItsTierAndRollsFromThatPool) {
    Raid();
    engine::Templates::Register("Body", [](engine::Transform* parent) {
        engine::BuildScope scope;
        auto* body = engine::GameObject::Create("Body", parent)->AddComponent<OpenedTrophy>();
        body->Capacity = 30;
        body->FixedItemProb = {1, 2};
        body->IsTier = true;
        return body->gameObject();
    });
    const struct {
        EnemyTier tier;
        // The elite pool holds two items and the roll may give either, so that case names no drop
        // and just checks that the boss's mask is absent.
        const char* drop;
    } cases[] = {{EnemyTier::Regular, "棒球帽"}, {EnemyTier::Elite, nullptr}, {EnemyTier::Boss, "面具"}};
    EnemyData record;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.tier));
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        RangeEnemyBehaviour* enemy = nullptr;
        {
            // Behaviour and state machine are both attached before the enemy wakes, so neither
            // starts without the other.
            engine::BuildScope scope;
            enemy = go->AddComponent<RangeEnemyBehaviour>();
            go->AddComponent<RangeStateMachine>();
        }
        enemy->TrophyPrefab = "Body";
        if (c.tier == EnemyTier::Boss) enemy->SetTier(EnemyTier::Boss);
        enemy->SetEnemyData(&record, c.tier == EnemyTier::Elite);
        enemy->Init();
        engine::GameObject* left = nullptr;
        BaseEnemyBehavior::OnBodyCreatedEvent().Add(go, [&](BaseEnemyBehavior*, engine::GameObject* b) { left = b; });
        // One blow far above the enemy's health kills it. The body is expected as soon as the call
        // returns, with no frame in between.
        enemy->TakeDamage(1e6f, {}, {0, 0, 1});
        ASSERT_NE(left, nullptr);
        Trophy* body = left->GetComponent<Trophy>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->Tier, c.tier);
        engine::Random::InitState(3);
        const std::vector<std::string> found = RollAll(*body);
        if (c.drop) EXPECT_EQ(std::count(found.begin(), found.end(), c.drop), 1);
        EXPECT_EQ(std::count(found.begin(), found.end(), "面具"), c.tier == EnemyTier::Boss ? 1 : 0);
    }
}

TEST_F(TrophyRollsTest, AnUnknownMapMeansEveryMapWithALogLine) {
    // The maps made by the fixture have indices 0 and 1, so 9 matches none. The pool then takes in
    // the plant's suit as well, but the shop's gun stays out.
    engine::KeyValueSave::Save("WorldIndex", int32_t(9));
    TrophyManager* budgets = Raid();
    EXPECT_EQ(budgets->Map, nullptr);
    EXPECT_TRUE(engine::Log::Contains("WorldIndex 9"));
    std::set<std::string> elite;
    for (int i = 0; i < 200; ++i) elite.insert(budgets->TryGetEnemyTierItem(EnemyTier::Elite)->title());
    EXPECT_EQ(elite, (std::set<std::string>{"工装", "左轮", "防化服"}));
    engine::KeyValueSave::Save("WorldIndex", int32_t(1));
    EXPECT_EQ(Raid()->Map, plant);
}

TEST_F(TrophyRollsTest, EmptyPoolsFallThroughWithoutSpendingAndLeaveTheCellEmpty) {
    // No rare items at all: a rare roll keeps its budget and takes a refine one.
    for (InventoryItem_Common* item : library->GetAllOfType<InventoryItem_Common>())
        if (item->Quality == Q::Rare) item->Quality = Q::Refine;
    TrophyManager* budgets = Raid();
    budgets->Rare = 3;
    budgets->Refine = 1;
    EXPECT_EQ(budgets->TryGetQualityItem(2, false)->Quality, Q::Refine);
    EXPECT_EQ(budgets->Rare, 3);
    EXPECT_EQ(budgets->Refine, 0);
    // The advert cell without rare items and no tier drops: nothing, logged.
    EXPECT_EQ(budgets->TryGetADItem(), nullptr);
    // No item carries this tier value, so its pool is empty and the answer is null.
    EXPECT_EQ(budgets->TryGetEnemyTierItem(EnemyTier(7)), nullptr);
    // No common item left at all: a cell is searched and stays empty with a line.
    budgets->AllCommonItem.clear();
    engine::Log::Clear();
    Trophy* t = Container(1);
    t->SearchTrophy(0);
    EXPECT_TRUE(t->TrophyItems[0]->IsEmpty());
    // An empty result still counts as a search; the cell does not go back to the unsearched state.
    EXPECT_EQ(t->CellState(0), Trophy::Searched);
    EXPECT_TRUE(engine::Log::Contains("stays empty"));
}

// ------------------------------------------------------------------ when the budgets are drawn

TEST_F(TrophyRollsTest, BudgetsStandBeforeAnyContainerOpensAndOtherwiseComeAfterASecond) {
    // The last argument leaves the budgets undrawn, so the manager has to draw them by itself as
    // time passes. With time stopped 120 frames change nothing; with it running, 62 frames are
    // enough to pass the second.
    TrophyManager* budgets = Raid({3, 4}, {0, 1}, {0, 1}, {0, 1}, false);
    EXPECT_FALSE(budgets->IsSetUp());
    // A pause holds the timed set-up back.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) engine::Loop::Frame();
    EXPECT_FALSE(budgets->IsSetUp());
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 62; ++i) engine::Loop::Frame();
    EXPECT_TRUE(budgets->IsSetUp());
    EXPECT_EQ(budgets->Legendary, 3);
    // Drawn once: the next draw does not draw the budgets again.
    budgets->Legendary = 0;
    budgets->SetUp();
    EXPECT_EQ(budgets->Legendary, 0);
}

TEST_F(TrophyRollsTest, AContainerOpenedInTheFirstSecondFindsTheBudgetsReady) {
    TrophyManager* budgets = Raid({3, 4}, {0, 1}, {0, 1}, {0, 1}, false);
    Trophy* t = nullptr;
    {
        engine::BuildScope scope;
        // A plain Trophy is used here, since OpenedTrophy would make its cells on waking. OnOpen
        // alone must therefore draw the budgets, make the four cells and ask for the screen, all
        // without a frame in between.
        t = engine::GameObject::Create("Crate")->AddComponent<Trophy>();
    }
    int shown = 0;
    Trophy::OpenScreenEvent().Add(t, [&](Trophy*) { ++shown; });
    t->OnOpen();
    EXPECT_TRUE(budgets->IsSetUp());
    EXPECT_EQ(budgets->Legendary, 3);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(t->IsOpen());
    EXPECT_EQ(t->TrophyItems.size(), 4u);
    EXPECT_TRUE(t->FirstOpen);
    t->OnClose();
    EXPECT_FALSE(t->IsOpen());
}

}  // namespace
