// The room's navigation-mesh service: agents wait for the mesh, are told once, and nothing of one room
// (or one raid) leaks into the next.
#include <memory>
#include <thread>
#include <vector>

#include "EngineTest.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/navigation/NavMeshCallback.hpp"
#include "raid/navigation/NavMeshController.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// Counts its notifications, so a test can tell an agent that was told once from one told twice or
// not at all.
class Waiter final : public engine::Component, public INavMeshAgent {
public:
    void OnNavMeshUpdated() override { ++told; }
    int told = 0;
};

// Starts each test with a live tween engine and one level whose mesh has not been requested yet,
// so the tests decide when a build begins.
struct NavMeshControllerTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* host = GameObject::Create("[Initializer]");
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(300, 30, 0, false);
        level = BuildLevel();
    }
    // A 20 x 20 m floor on the Ground layer under a fresh level object with the service's surface on it.
    GameObject* BuildLevel() {
        GameObject* root = GameObject::Create("[LEVEL]");
        GameObject* floor = GameObject::Create("floor", root->transform());
        floor->SetLayer(engine::LayerMask::NameToLayer("Ground"));
        // The box is 1 m high and centred at -0.5, so its top face lies at y = 0, the height at
        // which the mesh is sampled later.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
        // The surface is set up last, when the floor already hangs under the root with its layer
        // and collider.
        NavMeshController::Init(root);
        return root;
    }
    Waiter* NewWaiter() { return GameObject::Create("waiter")->AddComponent<Waiter>(); }
    // Runs the loop until the service reports a mesh, and yields on each check so that other
    // threads get processor time. It waits on the calculated flag alone, so a test that has
    // already built once resets the service before it waits again.
    static void UntilCalculated() {
        engine::Loop::RunUntil([] {
            std::this_thread::yield();
            return NavMeshController::IsNavMeshCalculated();
        }, 5'000'000);
    }

    GameObject* level = nullptr;
};

// Covers the three moments at which an agent can register: before a build, during it and after it.
// The first two wait in the queue, while the last is answered inside the call itself.
TEST_F(NavMeshControllerTest, AgentsQueuedBeforeTheMeshAreToldOnceItIsReadyAndLateOnesAtOnce) {
    Waiter* early = NewWaiter();
    NavMeshController::InvokeOrSubscribe(early);
    std::vector<int> order;
    bool callbackRan = false;
    // The callback records how often the earlier agent had been told at the moment it runs. A 1
    // means that agent went first; a 0 would mean the order was turned round.
    NavMeshController::InvokeOrSubscribe(std::make_shared<NavMeshCallback>([&] { order.push_back(early->told); }));
    NavMeshController::RecalculateNavMesh([&] { callbackRan = true; });
    EXPECT_TRUE(NavMeshController::IsRecalculating());
    Waiter* during = NewWaiter();
    NavMeshController::InvokeOrSubscribe(during);
    // The sum is zero only if neither agent was told early, as the counts never go down.
    EXPECT_EQ(early->told + during->told, 0);

    UntilCalculated();
    EXPECT_EQ(early->told, 1);
    EXPECT_EQ(during->told, 1);
    EXPECT_EQ(order, std::vector<int>{1}) << "told in registration order";
    EXPECT_TRUE(callbackRan);
    EXPECT_FALSE(NavMeshController::IsRecalculating());
    EXPECT_TRUE(engine::NavMesh::SamplePosition({3, 0, 3}, 0.5f));

    Waiter* late = NewWaiter();
    NavMeshController::InvokeOrSubscribe(late);
    // No frame is run between registering and this check, so the answer must come synchronously.
    EXPECT_EQ(late->told, 1);
    EXPECT_EQ(early->told, 1) << "the queue is not told twice";
}

// A second request does not queue behind a running build, and its callback is lost with it, so a
// caller cannot rely on the callback unless no build is running.
TEST_F(NavMeshControllerTest, ARequestWhileBuildingIsDroppedAndResetEmptiesTheQueue) {
    int firstCallbacks = 0, secondCallbacks = 0;
    NavMeshController::RecalculateNavMesh([&] { ++firstCallbacks; });
    NavMeshController::RecalculateNavMesh([&] { ++secondCallbacks; });
    UntilCalculated();
    // Two more frames give a wrongly kept second callback the chance to show itself before the
    // counts are read.
    engine::Loop::RunFrames(2);
    EXPECT_EQ(firstCallbacks, 1);
    EXPECT_EQ(secondCallbacks, 0);

    // Reset also withdraws the finished mesh; without that, the new agent would be told at once
    // instead of waiting.
    NavMeshController::Reset();
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated());
    Waiter* waiter = NewWaiter();
    NavMeshController::InvokeOrSubscribe(waiter);
    EXPECT_EQ(waiter->told, 0) << "after a reset new agents wait for the next build";
    NavMeshController::RecalculateNavMesh();
    UntilCalculated();
    EXPECT_EQ(waiter->told, 1);
}

// Destroying the object takes its agent out of the queue right away, so the count falls from 2 to
// 1 before any build. Only the surviving agent is read afterwards, because the other component no
// longer exists.
TEST_F(NavMeshControllerTest, ADestroyedAgentIsNeverTold) {
    Waiter* gone = NewWaiter();
    Waiter* kept = NewWaiter();
    NavMeshController::InvokeOrSubscribe(gone);
    NavMeshController::InvokeOrSubscribe(kept);
    engine::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(NavMeshController::AgentsCount(), 1u);
    NavMeshController::RecalculateNavMesh();
    UntilCalculated();
    EXPECT_EQ(kept->told, 1);
}

TEST_F(NavMeshControllerTest, ABuildOfARoomThatIsGoneNeverCountsForTheNextOne) {
    // The raid scene unloads while its mesh is still building; the next raid sets up its own level.
    Waiter* before = NewWaiter();
    NavMeshController::InvokeOrSubscribe(before);
    NavMeshController::RecalculateNavMesh();
    // The order matters: the level goes while its build is still running, then the service is
    // reset, and only then is a new surface set up.
    engine::DestroyImmediate(level);
    NavMeshController::Reset();
    level = BuildLevel();
    EXPECT_FALSE(NavMeshController::IsRecalculating()) << "the next raid must not wait for the old build";

    Waiter* after = NewWaiter();
    NavMeshController::InvokeOrSubscribe(after);
    // These frames give the abandoned build time to finish, so a result that still reached the
    // service would show up in the checks below.
    engine::Loop::RunFrames(30);
    EXPECT_FALSE(NavMeshController::IsNavMeshCalculated()) << "the old build does not count";
    EXPECT_EQ(after->told, 0);

    NavMeshController::RecalculateNavMesh();
    UntilCalculated();
    EXPECT_EQ(after->told, 1);
    // This agent's object is still alive, as it is not a child of the level. It stays untold
    // because the reset dropped it from the queue.
    EXPECT_EQ(before->told, 0);
}

// No build is requested here, so the calculated flag and the notification come from the forced
// activation alone. The second call finds the queue already emptied and tells nobody again.
TEST_F(NavMeshControllerTest, ForceActivationTellsTheQueueWithoutAMesh) {
    Waiter* waiter = NewWaiter();
    NavMeshController::InvokeOrSubscribe(waiter);
    NavMeshController::ForceActivation();
    EXPECT_TRUE(NavMeshController::IsNavMeshCalculated());
    EXPECT_EQ(waiter->told, 1);
    NavMeshController::ForceActivation();
    EXPECT_EQ(waiter->told, 1);
}

}  // namespace
