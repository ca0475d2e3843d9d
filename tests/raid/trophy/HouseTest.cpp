// Houses and their doors: keys, the first opening, the inside view and shadow switch counted over real
// triggers, and the door that opens the way on the navigation mesh.
#include <thread>

#include "LootFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/trophy/HouseSet.hpp"
#include "raid/trophy/House_Door.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each test builds its house with House() on a 30 x 30 m floor, opens doors by calling OnOpen
// directly and reads the outcome from the house's state, the log and the played clips. SetUp must
// run first, because House() hangs its objects under `level`, and it stores its two doors in
// `south` and `north` for the tests. The view test puts colliders into the trigger volumes and
// runs frames so that enters and exits are noticed. The mesh tests request a build, wait in
// UntilBuilt() and then ask WayIn() whether a path leads inside.
struct HouseTest : LootFixture {
    void SetUp() override {
        LootFixture::SetUp();
        GameObject* host = GameObject::Create("[Tween]");
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(300, 30, 0, false);
        clips = std::make_unique<Corvane::AudioClips>();
        clips->错误 = Clip("错误");
        // The controller is given a bare pointer, so the clips are held by a member of the fixture
        // and last as long as the test.
        Corvane::AudioController::Init(nullptr, clips.get(), 6);
        inventory = StartInventory(true);
        level = GameObject::Create("[LEVEL]");
        // One metre thick and centred at -0.5, so its top lies at y = 0. The door, 2.4 m high and
        // centred at 1.2, starts at that height.
        Box("Floor", level, {0, -0.5f, 0}, {30, 1, 30}, "Ground");
        NavMeshController::Init(level);
    }
    static engine::AudioClipPtr Clip(const char* name) {
        return engine::AudioClip::Create(name, 1, 1000, std::vector<float>(30000, 0.1f));
    }
    static GameObject* Box(const char* name, GameObject* parent, Vector3 at, Vector3 size, const char* layer) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    static engine::MeshRenderer* Drawn(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cube);
        return go->AddComponent<engine::MeshRenderer>();
    }

    // A 6 x 6 m house around the origin, walled in, with a door in the middle of each of the south and
    // north walls (a 2 m gap each), locked by `lock` (none: open to anyone).
    HouseSet* House(const InventoryItem_key* lock) {
        HouseSet* house = nullptr;
        {
            // Objects made inside the scope become active when it closes. The key, the renderers
            // and the door fields are therefore in place before the components first wake, and the
            // scope has to end before the Frame() below.
            engine::BuildScope scope;
            GameObject* root = GameObject::Create("House", level->transform());
            root->SetLayer(engine::LayerMask::NameToLayer("Trigger"));
            auto* volume = root->AddComponent<engine::BoxCollider>();
            // The side walls are centred at 3 m and 0.4 m thick, so their inner faces lie at 2.8
            // m. A width of 5.6 m fills exactly the space between them and leaves the outside
            // uncounted.
            volume->SetSize({5.6f, 3, 5.6f});
            volume->SetCenter({0, 1.5f, 0});
            volume->SetIsTrigger(true);
            house = root->AddComponent<HouseSet>();
            house->Key = lock;
            house->OutMode = Drawn("Roof", root);
            house->InMode = Drawn("Interior", root);
            Box("WestWall", root, {-3, 1.5f, 0}, {0.4f, 3, 6}, "Obstacle");
            Box("EastWall", root, {3, 1.5f, 0}, {0.4f, 3, 6}, "Obstacle");
            for (float z : {-3.0f, 3.0f}) {
                // Each piece is 2 m wide: this one covers x from -3 to -1, its twin from 1 to 3.
                // The door closes the gap from -1 to 1.
                Box("WallLeft", root, {-2, 1.5f, z}, {2, 3, 0.4f}, "Obstacle");
                Box("WallRight", root, {2, 1.5f, z}, {2, 3, 0.4f}, "Obstacle");
                GameObject* go = Box("Door", root, {0, 1.2f, z}, {2, 2.4f, 0.3f}, "Obstacle");
                go->SetTag("Door");
                auto* door = go->AddComponent<House_Door>();
                door->OpenCollider = go->GetComponent<engine::BoxCollider>();
                door->Door = go->transform();
                door->DoorRotate = {0, 100, 0};
                door->DoorOpenTime = 0.5f;
                door->Open = Clip("House_Door.Open");
                door->Open_Lock = Clip("House_Door.Open_Lock");
                (z < 0 ? south : north) = door;
            }
            GameObject* shade = GameObject::Create("InShadow", root->transform());
            shade->SetLayer(engine::LayerMask::NameToLayer("Trigger"));
            auto* shadeVolume = shade->AddComponent<engine::BoxCollider>();
            shadeVolume->SetSize({5.6f, 3, 5.6f});
            shadeVolume->SetIsTrigger(true);
            // The shadow switch has a trigger of its own on a child object, apart from the house's
            // volume, so the two can react to different visitors.
            house->InShadow = shade->AddComponent<House_InShadow>();
            house->InShadow->Shadows.emplace_back(GameObject::Create("Shade", root->transform()));
        }
        engine::Loop::Frame();
        return house;
    }
    // The player's (or the camera's) collider at `at`.
    static GameObject* Insider(const char* tag, Vector3 at) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        go->SetLayer(engine::LayerMask::NameToLayer("Player"));
        go->transform()->SetPosition(at);
        go->AddComponent<engine::CapsuleCollider>();
        return go;
    }
    static void Steps(int n = 3) {
        for (int i = 0; i < n; ++i) engine::Loop::Frame();
    }
    static void UntilBuilt() {
        // A surface must exist, have no build running, and a mesh must be in use. A mesh finished
        // earlier meets all three as well, so a test that expects a newer one runs a few frames
        // first to let that build begin. The yield gives other threads a turn between checks.
        engine::Loop::RunUntil(
            [] {
                std::this_thread::yield();
                engine::NavMeshSurface* s = NavMeshController::NavMeshSurface();
                return s && !s->isBuilding() && engine::NavMesh::active();
            },
            5'000'000);
        engine::Loop::Frame();
    }
    static engine::NavMeshPathStatus WayIn() {
        // The start is 8 m south of the centre, beyond the wall at z = -3, and the goal is the
        // middle of the house. Partial means the path stops short of the goal.
        return engine::NavMesh::CalculatePath({0, 0, -8}, {0, 0, 0}).status;
    }
    void Carry(const InventoryItem* item, int quantity) { inventory->BackpackItems[0] = Cell(item, quantity); }

    GameObject* level = nullptr;
    House_Door *south = nullptr, *north = nullptr;
    std::unique_ptr<Corvane::AudioClips> clips;
};

// The key unlocks the house, not the single door. Two keys become one at the south door, which
// plays the lock clip; the north door then finds the house open, leaves the count at one and plays
// the plain opening clip.
TEST_F(HouseTest, ALockedHouseTakesOneKeyForItsFirstDoorOnly) {
    HouseSet* house = House(key);
    ASSERT_EQ(house->Doors.size(), 2u);
    Carry(key, 2);
    south->OnOpen();
    EXPECT_FALSE(south->IsClosed());
    EXPECT_TRUE(house->IsOpen());
    EXPECT_EQ(inventory->BackpackItems[0]->Quantity, 1);
    EXPECT_TRUE(engine::Log::Contains("使用 绿卡！"));
    EXPECT_TRUE(Played("House_Door.Open_Lock"));
    engine::Log::Clear();
    north->OnOpen();
    EXPECT_FALSE(north->IsClosed());
    EXPECT_EQ(inventory->BackpackItems[0]->Quantity, 1);
    EXPECT_FALSE(engine::Log::Contains("使用"));
    EXPECT_TRUE(Played("House_Door.Open"));
}

// The backpack is not empty here but holds the wrong item, so the refusal depends on the key
// itself. A refused try must not count as the first opening either, or the house would be filled
// before anyone could enter.
TEST_F(HouseTest, WithoutItsKeyTheDoorStaysShut) {
    HouseSet* house = House(key);
    Carry(library->GetByTitle<InventoryItem_Common>("螺丝"), 1);
    south->OnOpen();
    EXPECT_TRUE(south->IsClosed());
    EXPECT_FALSE(house->IsOpen());
    EXPECT_FALSE(house->NoFirstInHouse);
    EXPECT_TRUE(engine::Log::Contains("缺少 绿卡！"));
    EXPECT_TRUE(Played("错误"));
}

TEST_F(HouseTest, TheFirstOpeningRunsOnceAndPutsTheShadowSwitchAway) {
    HouseSet* house = House(nullptr);
    house->RefreshType = HouseSet::RefreshAll;  // spawn points without enemy kinds: nobody, with a line
    // Two spawn points with default data give the filling something to go through. The line it
    // logs is the sign that it ran, which is why the log is cleared before the later openings.
    house->EnemyRefreshDatas.resize(2);
    south->OnOpen();
    EXPECT_TRUE(house->NoFirstInHouse);
    EXPECT_TRUE(engine::Log::Contains("no enemy kinds"));
    EXPECT_FALSE(house->InShadow->gameObject()->activeSelf());
    engine::Log::Clear();
    north->OnOpen();
    south->OnOpen();  // an open door swings again, the filling does not run again
    EXPECT_FALSE(engine::Log::Contains("no enemy kinds"));
    EXPECT_TRUE(Played("House_Door.Open"));
}

// TriggerIndex counts the visitors inside: one with the camera, two with the player, one after the
// camera leaves, zero at the end. The shell returns to normal at zero, not at the first exit.
TEST_F(HouseTest, InsideEitherThePlayerOrTheCameraTheShellIsOnlyAShadow) {
    HouseSet* house = House(nullptr);
    engine::Renderer* shell = house->OutMode.get();
    engine::GameObject* shade = house->InShadow->Shadows[0].get();
    EXPECT_EQ(shell->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_FALSE(house->InMode->enabled());
    EXPECT_TRUE(shade->activeSelf());

    GameObject* camera = Insider("MainCamera", {0, 1, 0});
    Steps();
    EXPECT_EQ(shell->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(shell->isDrawn());
    EXPECT_TRUE(house->InMode->enabled());
    EXPECT_TRUE(shade->activeSelf());  // the shadow switch only hears the player

    GameObject* player = Insider("Player", {1, 1, 1});
    Steps();
    EXPECT_EQ(house->TriggerIndex, 2);
    EXPECT_FALSE(shade->activeSelf());
    // Moving the camera 12 m south takes it out of the volume while the player stays, so the
    // inside view has to hold.
    camera->transform()->SetPosition({0, 1, -12});
    Steps();
    EXPECT_EQ(shell->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
    player->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);  // an exit too
    Steps();
    EXPECT_EQ(house->TriggerIndex, 0);
    EXPECT_EQ(shell->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_FALSE(house->InMode->enabled());
    EXPECT_TRUE(shade->activeSelf());
}

TEST_F(HouseTest, AnOpenedDoorOpensTheWayOnTheMesh) {
    House(nullptr);
    NavMeshController::RecalculateNavMesh();
    UntilBuilt();
    EXPECT_EQ(WayIn(), engine::NavMeshPathStatus::Partial);

    south->OnOpen();
    // The mesh of the first build still satisfies UntilBuilt(), so these frames give the rebuild
    // for the opened door time to start. Without them the wait could end on the old mesh.
    Steps();
    UntilBuilt();
    EXPECT_EQ(WayIn(), engine::NavMeshPathStatus::Complete);
    // The door swings to its open angles over its time.
    for (int i = 0; i < 40; ++i) engine::Loop::Frame();
    EXPECT_NEAR(south->Door->localEulerAngles().y, 100.0f, 0.5f);
}

// The door opens while a build that saw it shut is under way. That result is already outdated when
// it arrives, so the opening has to be remembered and lead to a second build, for which the test
// waits after a few more frames.
TEST_F(HouseTest, ADoorOpenedWhileTheMeshIsBuildingIsInTheNextBuild) {
    House(nullptr);
    NavMeshController::RecalculateNavMesh();  // its snapshot has the door shut
    south->OnOpen();
    UntilBuilt();
    Steps(3);
    UntilBuilt();
    EXPECT_EQ(WayIn(), engine::NavMeshPathStatus::Complete);
}

}  // namespace
