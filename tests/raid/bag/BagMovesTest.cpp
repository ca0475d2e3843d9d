// The bag screen's two move tables: which drops are allowed and what they do, where a double click
// sends an item, how the gun slots' loaded rounds follow their guns or go back to the backpack, and that
// nothing of it is saved inside a raid.
#include "BagFixture.hpp"

namespace {

struct BagMovesTest : BagFixture {
    void SetUp() override {
        BagFixture::SetUp();
        Raid();
        inventory->OnRefreshEvent.Add([this](bool all) { refreshes.push_back(all); });
        inventory->OnCostEvent.Add([this] { ++costEvents; });
    }
    bool May(BagPlace from, BagPlace to) { return BackpackMoves::MayDrop(*inventory, from, to); }
    std::vector<bool> refreshes;
    int costEvents = 0;
};

// ------------------------------------------------------------------ the drop rules

TEST_F(BagMovesTest, TheDropTable) {
    Put(Pack(0), Cell(rifle, 1, 90));
    Put(Pack(1), Cell(scrap, 3));
    Put(Pack(2), Cell(helmet, 1, 50));
    Put(Safe(0), Cell(helmet, 1, 40));
    Put(Safe(1), Cell(bandage, 1));
    Found(0, scrap, 2);
    Found(1, helmet, 1, 80);
    Put(Gun1, NewCell());
    struct Case {
        BagPlace from, to;
        bool allowed;
    } cases[] = {
        // From a gun slot: the other gun slot, storage that is empty or holds a gun.
        {Gun0, Gun1, true},
        {Gun0, Pack(4), true},
        {Gun0, Pack(0), true},
        {Gun0, Pack(1), false},
        {Gun0, MedicineSlot, false},
        {Gun0, Loot(2), false},
        // From the medicine slot: storage only.
        {MedicineSlot, Safe(1), true},
        {MedicineSlot, Pack(3), true},
        {MedicineSlot, Pack(1), false},
        // The worn helmet, armour, backpack, head and costume stay on.
        {HelmetSlot, Pack(4), false},
        {ArmourSlot, Pack(4), false},
        {BackpackSlot, Pack(4), false},
        {HeadSlot, Pack(4), false},
        {CostumeSlot, Pack(4), false},
        // From the backpack: any storage, a gun or medicine slot of the same kind, never a helmet.
        {Pack(1), Pack(4), true},
        {Pack(1), Safe(1), true},
        {Pack(0), Gun1, true},
        {Pack(0), Gun0, true},
        {Pack(1), Gun1, false},
        {Pack(2), HelmetSlot, false},
        {Pack(1), MedicineSlot, false},
        // From the safe box: also a helmet slot of the same kind.
        {Safe(0), HelmetSlot, true},
        {Safe(1), MedicineSlot, true},
        {Safe(0), Pack(1), true},
        {Safe(0), ArmourSlot, false},
        // From the container: only empty places of the item's own kind.
        {Loot(0), Pack(4), true},
        {Loot(0), Pack(1), false},
        {Loot(1), HelmetSlot, false},
        {Loot(1), Safe(1), false},
        {Loot(2), Pack(4), false},  // an empty cell drags nothing
        // Nothing ever goes into a container, or onto the armour, backpack, head or costume.
        {Pack(1), Loot(2), false},
        {Pack(1), ArmourSlot, false},
        {Pack(1), BackpackSlot, false},
        {Safe(0), HeadSlot, false},
        {Pack(1), CostumeSlot, false},
        {Pack(1), Pack(1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(May(c.from, c.to), c.allowed)
            << int(c.from.slot) << ":" << c.from.index << " -> " << int(c.to.slot) << ":" << c.to.index;
    // An empty helmet slot takes a container's helmet.
    Put(HelmetSlot, NewCell());
    EXPECT_TRUE(May(Loot(1), HelmetSlot));
}

// ------------------------------------------------------------------ drops

TEST_F(BagMovesTest, GunsSwapSlotsWithTheirRounds) {
    Put(Gun1, Cell(rifle, 1, 90));
    const InventoryCell pistolCell = At(Gun0), rifleCell = At(Gun1);
    BackpackMoves::Drop(*inventory, Gun0, Gun1);
    EXPECT_EQ(At(Gun0), rifleCell);
    EXPECT_EQ(At(Gun1), pistolCell);
    EXPECT_EQ(character->GunBulletQuantity, (std::vector<int>{4, 10}));
    EXPECT_TRUE(Rounds().empty());
    EXPECT_EQ(refreshes, std::vector<bool>{true});
    // And back from the other side.
    BackpackMoves::Drop(*inventory, Gun1, Gun0);
    EXPECT_EQ(At(Gun0), pistolCell);
    EXPECT_EQ(character->GunBulletQuantity, (std::vector<int>{10, 4}));
}

TEST_F(BagMovesTest, AGunTakenOutOfItsSlotGivesItsRoundsBackAsFarAsTheyFit) {
    const InventoryCell pistolCell = At(Gun0);
    BackpackMoves::Drop(*inventory, Gun0, Pack(2));
    EXPECT_EQ(At(Pack(2)), pistolCell);
    EXPECT_TRUE(At(Gun0)->IsEmpty());
    EXPECT_EQ(Rounds(), std::vector<int>{10});
    EXPECT_EQ(character->GunBulletQuantity[0], 0);

    // A partial stack takes what it can; with no cell left the rest is lost.
    Put(Gun0, pistolCell);
    At(Pack(2)) = NewCell();
    character->GunBulletQuantity[0] = 30;
    FillBackpack();
    Put(Pack(0), Cell(rounds, 50));
    Put(Pack(1), NewCell());
    BackpackMoves::Drop(*inventory, Gun0, Pack(1));
    EXPECT_EQ(At(Pack(1)), pistolCell);
    EXPECT_EQ(Rounds(), std::vector<int>{60});
    EXPECT_EQ(character->GunBulletQuantity[0], 0);
    EXPECT_TRUE(engine::Log::Contains("20 rounds"));
}

TEST_F(BagMovesTest, StacksMergeByTheStackSizeAndOtherwiseSwap) {
    scrap->OverlayQuantity = 10;
    struct Case {
        int dragged, target;
        bool draggedBought, targetBought;
        int draggedAfter, targetAfter;  // -1: the two cells swapped; 0 in `draggedAfter`: emptied
    } cases[] = {
        {7, 8, false, false, 5, 10},
        {3, 4, false, false, 0, 7},
        {10, 2, false, false, -1, -1},
        {2, 10, false, false, -1, -1},
        {3, 4, true, false, -1, -1},  // the bought mark never spreads through a merge
        {3, 4, true, true, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dragged) + " onto " + std::to_string(c.target));
        const InventoryCell s = Cell(scrap, c.dragged, 0, false, c.draggedBought);
        const InventoryCell t = Cell(scrap, c.target, 0, false, c.targetBought);
        Put(Pack(0), s);
        Put(Safe(0), t);
        ASSERT_TRUE(May(Pack(0), Safe(0)));
        BackpackMoves::Drop(*inventory, Pack(0), Safe(0));
        if (c.draggedAfter < 0) {
            EXPECT_EQ(At(Pack(0)), t);
            EXPECT_EQ(At(Safe(0)), s);
            continue;
        }
        EXPECT_EQ(At(Safe(0)), t);
        EXPECT_EQ(t->Quantity, c.targetAfter);
        if (c.draggedAfter == 0)
            EXPECT_TRUE(At(Pack(0))->IsEmpty());
        else
            EXPECT_EQ(At(Pack(0))->Quantity, c.draggedAfter);
    }
}

TEST_F(BagMovesTest, AContainerCellEmptiesIntoTheBackpackAndStaysSearched) {
    Found(0, helmet, 1, 80);
    const InventoryCell found = container->TrophyItems[0];
    BackpackMoves::Drop(*inventory, Loot(0), Pack(3));
    EXPECT_EQ(At(Pack(3)), found);
    EXPECT_TRUE(found->IsGame);
    EXPECT_TRUE(container->TrophyItems[0]->IsEmpty());
    EXPECT_EQ(container->CellState(0), Trophy::Searched);
}

TEST_F(BagMovesTest, TheMedicineSlotStopsARunningUseWhenItChanges) {
    int medicineRedraws = 0;
    GunHud::MedicineButtonRefresh().Add(character, [&] { ++medicineRedraws; });
    Put(Safe(1), Cell(bandage, 1));
    BackpackMoves::Drop(*inventory, Safe(1), MedicineSlot);  // merges into the slot's stack
    EXPECT_EQ(At(MedicineSlot)->Quantity, 3);
    EXPECT_TRUE(At(Safe(1))->IsEmpty());
    EXPECT_GE(medicineRedraws, 1);
    EXPECT_EQ(refreshes, std::vector<bool>{false});
}

// ------------------------------------------------------------------ double clicks

TEST_F(BagMovesTest, DoubleClicksSendEachKindWhereItGoes) {
    Put(Pack(0), Cell(scrap, 3));
    Put(Pack(1), Cell(rifle, 1, 90));
    Put(Pack(2), Cell(bandage, 4));
    Put(Pack(3), Cell(rounds, 30));
    Found(0, rounds, 300);
    const InventoryCell scrapCell = At(Pack(0)), rifleCell = At(Pack(1)), bandages = At(Pack(2));
    const InventoryCell worn = At(MedicineSlot), roundsCell = At(Pack(3)), foundRounds = container->TrophyItems[0];

    // A common item goes to the first empty safe-box cell inside a raid.
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Pack(0)));
    EXPECT_EQ(At(Safe(0)), scrapCell);
    // A gun goes to the first empty gun slot.
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Pack(1)));
    EXPECT_EQ(At(Gun1), rifleCell);
    // Medicine swaps with the worn medicine.
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Pack(2)));
    EXPECT_EQ(At(MedicineSlot), bandages);
    EXPECT_EQ(At(Pack(2)), worn);
    // Ammunition in the backpack stays; from a container the whole stack goes to the first empty cell,
    // without merging.
    EXPECT_FALSE(BackpackMoves::DoubleClick(*inventory, Pack(3)));
    EXPECT_EQ(At(Pack(3)), roundsCell);
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Loot(0)));
    EXPECT_EQ(At(Pack(0)), foundRounds);
    EXPECT_EQ(roundsCell->Quantity, 30);
    EXPECT_EQ(container->CellState(0), Trophy::Searched);
    // The safe box gives back to the backpack.
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Safe(0)));
    EXPECT_EQ(At(Pack(1)), scrapCell);
    // Worn things and empty cells stay.
    for (BagPlace p : {HelmetSlot, ArmourSlot, BackpackSlot, HeadSlot, CostumeSlot, Pack(4), Loot(1)})
        EXPECT_FALSE(BackpackMoves::DoubleClick(*inventory, p));
    // Every double click on an item raises the coin event, moved or not; an empty one nothing.
    EXPECT_EQ(costEvents, 11);
}

TEST_F(BagMovesTest, BothGunSlotsTakenMeansTheFirstIsSwappedAndItsRoundsComeBack) {
    Put(Gun1, Cell(rifle, 1, 90));
    const InventoryCell pistolCell = At(Gun0);
    const InventoryCell spare = Cell(pistol, 1, 100);
    Put(Pack(0), spare);
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Pack(0)));
    EXPECT_EQ(At(Gun0), spare);
    EXPECT_EQ(At(Pack(0)), pistolCell);
    EXPECT_EQ(Rounds(), std::vector<int>{10});
    EXPECT_EQ(character->GunBulletQuantity, (std::vector<int>{0, 4}));
    // A gun slot double-clicked goes to the backpack, its rounds after it.
    EXPECT_TRUE(BackpackMoves::DoubleClick(*inventory, Gun1));
    EXPECT_EQ(Rounds(), (std::vector<int>{14}));
    EXPECT_TRUE(At(Gun1)->IsEmpty());
}

TEST_F(BagMovesTest, AFullDestinationSaysSoAndChangesNothing) {
    FillBackpack();
    Found(0, scrap, 1);
    Put(Safe(0), Cell(scrap, 1));
    Put(Safe(1), Cell(scrap, 2));
    const InventoryCell backpackFirst = At(Pack(0));
    struct Case {
        BagPlace at;
        const char* toast;
    } cases[] = {{Gun0, "背包空间不足！"}, {MedicineSlot, "背包空间不足！"}, {Loot(0), "背包空间不足！"},
                 {Safe(0), "背包空间不足！"}};
    for (const Case& c : cases) {
        engine::Log::Clear();
        const InventoryCell before = At(c.at);
        EXPECT_FALSE(BackpackMoves::DoubleClick(*inventory, c.at));
        EXPECT_EQ(At(c.at), before);
        EXPECT_TRUE(Toasted(c.toast)) << c.toast;
    }
    // A common item with the safe box full.
    Put(Pack(0), Cell(scrap, 1));
    engine::Log::Clear();
    EXPECT_FALSE(BackpackMoves::DoubleClick(*inventory, Pack(0)));
    EXPECT_TRUE(Toasted("保险箱空间不足！"));
    EXPECT_EQ(character->GunBulletQuantity[0], 10);  // the refused gun kept its rounds
    (void)backpackFirst;
}

TEST_F(BagMovesTest, NothingIsSavedInsideARaid) {
    const nlohmann::json before = SavedFile();
    Put(Pack(0), Cell(scrap, 3));
    Put(Gun1, Cell(rifle, 1, 90));
    Found(0, helmet, 1, 80);
    BackpackMoves::Drop(*inventory, Gun0, Gun1);
    BackpackMoves::Drop(*inventory, Gun1, Pack(3));
    BackpackMoves::Drop(*inventory, Loot(0), Pack(4));
    BackpackMoves::DoubleClick(*inventory, Pack(0));
    BackpackMoves::DoubleClick(*inventory, Safe(0));
    BackpackMoves::DoubleClick(*inventory, Pack(3));
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(SavedFile(), before);
}

}  // namespace
