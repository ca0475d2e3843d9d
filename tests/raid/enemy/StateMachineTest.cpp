// The state-machine framework, and each regular kind's machine through its transitions on a small
// navigation mesh.
#include "EnemyFixture.hpp"
#include "engine/nav/NavMesh.hpp"
#include "raid/enemy/CowboyEnemyBehavior.hpp"
#include "raid/enemy/DemoEnemyBehavior.hpp"
#include "raid/enemy/GrenaderEnemyBehavior.hpp"
#include "raid/enemy/MeleeEnemyBehaviour.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/enemy/RifleEnemyBehavior.hpp"
#include "raid/enemy/ShotgunerEnemyBehavior.hpp"
#include "raid/enemy/SniperEnemyBehavior.hpp"
#include "raid/states/CowboyStateMachine.hpp"
#include "raid/states/DemoStateMachine.hpp"
#include "raid/states/FleeingState.hpp"
#include "raid/states/GrenaderStateMachine.hpp"
#include "raid/states/MeleeStateMachine.hpp"
#include "raid/states/PatrollingState.hpp"
#include "raid/states/RangeStateMachine.hpp"
#include "raid/states/RifleStateMachine.hpp"
#include "raid/states/ShotgunnerStateMachine.hpp"
#include "raid/states/SniperStateMachine.hpp"

namespace {

using namespace enemy_test;
using engine::Vector3;

// ---- the framework

enum class Toy { A, B };

// Writes each callback into a log, so a case can compare the exact order of calls across states.
struct ToyState final : StateBehavior<engine::Component> {
    // The owner is null because none of these callbacks touches it.
    ToyState(std::vector<std::string>& log, std::string name)
        : StateBehavior(nullptr), log(log), name(std::move(name)) {}
    void OnStart() override { log.push_back(name + ".start"); }
    void OnEnd() override { log.push_back(name + ".end"); }
    void OnUpdate() override { log.push_back(name + ".update"); }
    // A reference, so that both states write into one list and their calls can be ordered against
    // each other.
    std::vector<std::string>& log;
    std::string name;
};

// Adds nothing to the framework: the states and transitions are supplied from outside through
// AddState.
struct ToyMachine final : AbstractStateMachine<Toy> {};

struct MachineTest : EngineTest {};

TEST_F(MachineTest, StatesUpdateThenTheFirstFiringTransitionMovesAndFinishEventsUseTheirOwnList) {
    std::vector<std::string> log;
    auto* machine = engine::GameObject::Create("m")->AddComponent<ToyMachine>();
    bool go = false;
    int reentries = 0;
    auto a = std::make_unique<ToyState>(log, "A");
    auto b = std::make_unique<ToyState>(log, "B");
    // Taken before the state is moved into the machine, which owns it from then on. The case needs
    // it to raise the finish event by hand.
    ToyState* stateB = b.get();
    machine->AddState(Toy::A, std::move(a),
                      {StateTransition<Toy>([&](Toy&) { return false; }), StateTransition<Toy>([&](Toy& next) {
                           // The target is written even while the transition returns false. The
                           // machine must ignore it until the result is true, or A would be left
                           // in the first frame.
                           next = Toy::B;
                           return go;
                       }),
                       StateTransition<Toy>(
                           [](Toy& next) {
                               next = Toy::A;  // never reached while the one above fires
                               return true;
                           },
                           StateTransitionType::OnFinish)});
    machine->AddState(Toy::B, std::move(b),
                      {StateTransition<Toy>(
                          [&](Toy& next) {
                              next = Toy::B;
                              // True for the first finish event and false from the second on, so
                              // one transition covers both the restart and the refusal.
                              return ++reentries <= 1;
                          },
                          StateTransitionType::OnFinish)});

    machine->StartMachine();
    engine::Loop::RunFrames(1);
    // The finish transition of A would return true if asked. Since the log has no restart, it is
    // not consulted in an ordinary frame.
    EXPECT_EQ(log, (std::vector<std::string>{"A.start", "A.update"}));
    go = true;
    log.clear();
    engine::Loop::RunFrames(1);
    // A gets its update before its transitions are tried, and B starts in the same frame without
    // being updated until the next.
    EXPECT_EQ(log, (std::vector<std::string>{"A.update", "A.end", "B.start"}));
    log.clear();
    // No frame runs between this call and the check, so a finish event moves the machine at once,
    // inside the call.
    stateB->InvokeOnFinished();
    EXPECT_EQ(log, (std::vector<std::string>{"B.end", "B.start"})) << "a way back into itself restarts the state";
    log.clear();
    stateB->InvokeOnFinished();
    EXPECT_TRUE(log.empty()) << "a transition that does not fire leaves the state alone";

    // Stopping ends the current state, so a state can rely on OnEnd to undo what OnStart set up.
    machine->StopMachine();
    EXPECT_EQ(log, std::vector<std::string>{"B.end"});
    log.clear();
    engine::Loop::RunFrames(2);
    stateB->InvokeOnFinished();
    EXPECT_TRUE(log.empty()) << "a stopped machine neither updates nor listens";
    // The machine was stopped in B. Starting does not resume there but goes back to A.
    machine->StartMachine();
    EXPECT_EQ(machine->CurrentState(), Toy::A) << "it starts again from its start state";
}

// ---- the kinds

struct KindMachineTest : EnemyFixture {
    // Spawns an enemy of kind T with machine M and initialises it. Fields set on the returned
    // pointer come after Init, which suits a bullet prefab that is needed only at the shot.
    // Without patrol points the enemy has no route to walk.
    template <class T, class M>
    T* Enemy(Vector3 at, EnemyStats stats = QuickStats(), std::vector<Vector3> patrol = {}) {
        T* e = Spawn<T, M>(at, stats, false, std::move(patrol));
        e->Init();
        return e;
    }
    template <class M>
    static auto State(BaseEnemyBehavior* e) {
        return e->GetComponent<M>()->CurrentState();
    }
    // Runs until the machine reports the state or the time is up, counted at 60 frames a second,
    // so 5 s are 300 frames. Running out of time is not reported, which is why callers check the
    // state afterwards.
    template <class M, class S>
    void RunUntilState(BaseEnemyBehavior* e, S state, double seconds = 5.0) {
        const int frames = int(seconds * 60);
        engine::Loop::RunUntil([&] { return State<M>(e) == state; }, frames);
    }
    // Everything the machines see from the enemies of this fixture: wall and bullet templates.
    void Configure(BaseEnemyBehavior* e) override {
        if (auto* demo = dynamic_cast<DemoEnemyBehavior*>(e)) demo->explosionRadius = 3.0f;
        if (auto* sniper = dynamic_cast<SniperEnemyBehavior*>(e)) {
            // The two aiming phases add up to 0.5 s, and the sniper case times its checks by them.
            sniper->yellowAimingDuration = 0.3f;
            sniper->redAimingDuration = 0.2f;
        }
    }
};

TEST_F(KindMachineTest, APistolPatrolsFollowsAttacksAgainAndFlees) {
    EnemyStats stats = QuickStats();
    // The pistol flees when the player is closer than this. The approach below ends near the
    // attack distance of 5, well outside it.
    stats.fleeDistance = 2.0f;
    auto* e = Enemy<RangeEnemyBehaviour, RangeStateMachine>({0, 0, 0}, stats);
    engine::Loop::RunFrames(3);
    EXPECT_EQ(State<RangeStateMachine>(e), RangeStates::Patrolling);

    PlacePlayer({0, 0, 7.5f});  // seen, out of reach
    engine::Loop::RunFrames(2);
    EXPECT_EQ(State<RangeStateMachine>(e), RangeStates::Following);
    RunUntilState<RangeStateMachine>(e, RangeStates::Attacking);
    ASSERT_EQ(State<RangeStateMachine>(e), RangeStates::Attacking);
    // The enemy keeps walking until it is within 5 m; the extra 0.2 allows for the movement in the
    // frame of the change.
    EXPECT_LE(glm::distance(e->Position(), character->transform()->position()), 5.0f + 0.2f);

    engine::Loop::RunSeconds(0.3);  // aimed: the shot starts
    EXPECT_TRUE(e->IsAttacking);
    // There is no animator here, so the end of the shot is reported by hand. The machine picks its
    // next state on this event.
    e->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<RangeStateMachine>(e), RangeStates::Attacking) << "still in range and sight: it aims again";
    // Staying in Attacking starts the state afresh, with a new aim before the next shot.
    EXPECT_FALSE(e->IsAttacking);

    // One metre is inside the flee distance of 2. The shot under way is finished first, and the
    // flight follows from that.
    PlacePlayer(e->Position() + Vector3(1.0f, 0, 0));
    engine::Loop::RunSeconds(0.3);
    e->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<RangeStateMachine>(e), RangeStates::Fleeing);
    // Far out of range, the player no longer gives a reason to flee. The pistol takes up the chase
    // and does not return to its patrol.
    PlacePlayer({-18, 0, -18});
    engine::Loop::RunFrames(2);
    EXPECT_EQ(State<RangeStateMachine>(e), RangeStates::Following);
}

TEST_F(KindMachineTest, AnEnemyHitFromBeyondItsVisionLeavesItsPatrolAtOnce) {
    auto* e = Enemy<RangeEnemyBehaviour, RangeStateMachine>({0, 0, 0});
    engine::Loop::RunFrames(2);
    ASSERT_EQ(State<RangeStateMachine>(e), RangeStates::Patrolling);
    // A hit of one point from 15 m away. The wound itself raises the alarm, as the player has not
    // come into view.
    e->TakeDamage(1.0f, {0, 1, 15}, {0, 0, -1});
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<RangeStateMachine>(e), RangeStates::Following);
}

TEST_F(KindMachineTest, APatrolOfTwoPointsAlternatesWithAPauseAndOfOnePointWalksThereAndStays) {
    // This enemy stands on its first point, so its first goal is point 1 and the recorded order
    // begins there.
    auto* two =
        Enemy<RangeEnemyBehaviour, RangeStateMachine>({-10, 0, -10}, QuickStats(), {{-10, 0, -10}, {-4, 0, -10}});
    auto* one = Enemy<RangeEnemyBehaviour, RangeStateMachine>({10, 0, -10}, QuickStats(), {{10, 0, -4}});
    // State() gives the machine's own state object as its base type. The cast is valid because the
    // Patrolling slot of this machine holds a PatrollingState.
    auto* patrol =
        static_cast<PatrollingState*>(two->GetComponent<RangeStateMachine>()->State(RangeStates::Patrolling));
    std::vector<int> visited;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        engine::Loop::RunFrames(1);
        // Records a point only when it differs from the last one, so the many frames of walking
        // and pausing add no entries. The four entries compared below stand for three changes of
        // goal.
        if (visited.empty() || visited.back() != patrol->PointId()) visited.push_back(patrol->PointId());
    }
    ASSERT_GE(visited.size(), 4u);
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 4), (std::vector<int>{1, 0, 1, 0}));
    // Its only point lies 6 m from its start. It must walk there and then count as stationary,
    // with no second point to turn to.
    EXPECT_LT(glm::distance(one->Position(), Vector3(10, 0, -4)), 1.0f);
    EXPECT_TRUE(static_cast<PatrollingState*>(one->GetComponent<RangeStateMachine>()->State(RangeStates::Patrolling))
                    ->IsStationary());
}

TEST_F(KindMachineTest, AMeleeEnemyChasesAndStrikesAndNeverGoesBackToItsPatrol) {
    EnemyStats stats = QuickStats();
    stats.attackDistance = 1.5f;
    auto* e = Enemy<MeleeEnemyBehaviour, MeleeStateMachine>({0, 0, 0}, stats);
    PlacePlayer({0, 0, 6});
    // Attacking is entered before a blow falls, so the swing is awaited separately below.
    RunUntilState<MeleeStateMachine>(e, MeleeStates::Attacking);
    ASSERT_EQ(State<MeleeStateMachine>(e), MeleeStates::Attacking);
    engine::Loop::RunUntil([&] { return e->IsHitting(); }, 300);
    EXPECT_TRUE(e->IsHitting()) << "it reached the player and swung";
    // Moves the player far away and waits 2 s: distance alone does not take a melee enemy out of
    // Attacking.
    PlacePlayer({-18, 0, -18});
    engine::Loop::RunSeconds(2.0);
    EXPECT_EQ(State<MeleeStateMachine>(e), MeleeStates::Attacking);
}

TEST_F(KindMachineTest, TheShotgunnerNeverFleesAndTheGrenaderThrowsOverCover) {
    EnemyStats stats = QuickStats();
    // Set for all three kinds, so the shotgunner has a flee distance too and must ignore it.
    stats.fleeDistance = 3.0f;
    stats.attackDistance = 7.0f;
    auto* shotgun = Enemy<ShotgunerEnemyBehavior, ShotgunnerStateMachine>({-4, 0, 0}, stats);
    auto* grenader = Enemy<GrenaderEnemyBehavior, GrenaderStateMachine>({6, 0, 0}, stats);
    auto* pistol = Enemy<RangeEnemyBehaviour, RangeStateMachine>({6, 0, 2}, stats);
    // A wall between the player and the two on the right.
    Block("wall", {3, 1, 1}, {0.4f, 2, 6}, "Obstacle");
    // The enemies are 4 m, 6 m and about 6.3 m away, all within the attack distance of 7. The wall
    // covers x from 2.8 to 3.2 and z from -2 to 4, so it cuts the lines of the grenader and the
    // pistol and leaves the shotgunner's open.
    PlacePlayer({0, 0, 0});
    for (BaseEnemyBehavior* e : {static_cast<BaseEnemyBehavior*>(shotgun), static_cast<BaseEnemyBehavior*>(grenader),
                                 static_cast<BaseEnemyBehavior*>(pistol)})
        e->TakeDamage(1.0f, {}, {1, 0, 0});
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<ShotgunnerStateMachine>(shotgun), ShotgunnerStates::Attacking) << "in range and sight";
    // The wall does not hold the grenader back, as its grenades travel over cover.
    EXPECT_EQ(State<GrenaderStateMachine>(grenader), GrenaderStates::Attacking);
    EXPECT_EQ(State<RangeStateMachine>(pistol), RangeStates::Attacking) << "a patrol in range attacks at once";
    engine::Loop::RunSeconds(0.3);
    // The first attack began without a look at the wall. The line is checked when the shot ends,
    // and this sends the pistol to find a better place.
    pistol->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<RangeStateMachine>(pistol), RangeStates::Following) << "its next shot needs a clear line";

    // One metre is well inside the flee distance of 3, at which a pistol would run.
    PlacePlayer(shotgun->Position() + Vector3(1, 0, 0));
    shotgun->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<ShotgunnerStateMachine>(shotgun), ShotgunnerStates::Attacking);
}

TEST_F(KindMachineTest, RifleAndCowboyFireAndRepeatTheirAttackWithoutLooking) {
    RegisterBullet("Bullet");
    auto* rifle = Enemy<RifleEnemyBehavior, RifleStateMachine>({-4, 0, 0});
    rifle->bulletPrefab = "Bullet";
    auto* cowboy = Enemy<CowboyEnemyBehavior, CowboyStateMachine>({4, 0, 0});
    cowboy->bulletPrefab = "Bullet";
    // Both enemies are about 4.5 m from here, just inside their attack distance of 5.
    PlacePlayer({0, 0, 2});
    engine::Loop::RunFrames(2);
    ASSERT_EQ(State<RifleStateMachine>(rifle), RifleStates::Attacking);
    ASSERT_EQ(State<CowboyStateMachine>(cowboy), CowboyStates::Attacking);
    engine::Loop::RunSeconds(0.3);
    EXPECT_TRUE(rifle->IsAttacking);
    EXPECT_TRUE(cowboy->IsAttacking);
    rifle->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_EQ(Live<EnemyBulletBehavior>().size(), 1u) << "the rifle fires one bullet";
    // The cowboy's hands fire on events of their own. No frame runs in between, so the rifle's
    // bullet is still alive and the count rises from 1 to 3.
    cowboy->OnAnimatorCallback(EnemyCallbackType::LeftHit);
    cowboy->OnAnimatorCallback(EnemyCallbackType::RightHit);
    EXPECT_EQ(Live<EnemyBulletBehavior>().size(), 3u) << "one bullet from each of the cowboy's hands";
    Block("wall", {2, 1, 1.5f}, {1, 2, 0.4f}, "Obstacle");
    Block("wall", {-2, 1, 1.5f}, {1, 2, 0.4f}, "Obstacle");
    rifle->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    cowboy->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    engine::Loop::RunFrames(1);
    EXPECT_EQ(State<RifleStateMachine>(rifle), RifleStates::Attacking) << "again, sight or not";
    EXPECT_EQ(State<CowboyStateMachine>(cowboy), CowboyStates::Attacking) << "again, sight or not";
    // Only HitFinish was sent, so the machine itself must have gone through the aim and started
    // another shot.
    engine::Loop::RunSeconds(1.0);
    EXPECT_TRUE(rifle->IsAttacking) << "the rifle's next shot is under way";
}

TEST_F(KindMachineTest, TheSniperAimsYellowThenRedThenShootsAndAimsAgain) {
    RegisterBullet("Bullet");
    EnemyStats stats = QuickStats();
    // The player at 10 m is inside both the attack distance of 12 and the vision of 14, so the
    // sniper can aim from its place without a chase.
    stats.attackDistance = 12.0f;
    stats.visionRange = 14.0f;
    auto* e = Enemy<SniperEnemyBehavior, SniperStateMachine>({0, 0, 0}, stats);
    e->bulletPrefab = "Bullet";
    PlacePlayer({0, 0, 10});
    engine::Loop::RunFrames(1);
    ASSERT_EQ(State<SniperStateMachine>(e), SniperStates::Aiming);
    // Still inside the yellow phase of 0.3 s.
    engine::Loop::RunSeconds(0.25);
    EXPECT_EQ(State<SniperStateMachine>(e), SniperStates::Aiming);
    // Yellow and red last 0.5 s together and a quarter of a second is already gone, so one second
    // is ample.
    RunUntilState<SniperStateMachine>(e, SniperStates::Attacking, 1.0);
    ASSERT_EQ(State<SniperStateMachine>(e), SniperStates::Attacking);
    // Entering Attacking does not start the shot at once; as with the other kinds, a short wait
    // comes first.
    engine::Loop::RunSeconds(0.3);
    ASSERT_TRUE(e->IsAttacking);
    e->OnAnimatorCallback(EnemyCallbackType::Hit);
    EXPECT_EQ(Live<EnemyBulletBehavior>().size(), 1u);
    e->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    engine::Loop::RunFrames(1);
    // Unlike the rifle, the sniper goes back to its coloured aim after a shot and does not repeat
    // the attack.
    EXPECT_EQ(State<SniperStateMachine>(e), SniperStates::Aiming);
}

TEST_F(KindMachineTest, ADemoLightsItsFuseExplodesOnThePlayerAndItsNeighboursAndLeavesNoBody) {
    engine::Templates::Register("Body", [](engine::Transform* p) { return engine::GameObject::Create("Body", p); });
    EnemyStats stats = QuickStats();
    stats.attackDistance = 2.0f;
    // Equal ends make the damage exactly 30, so the health values can be compared without a range.
    stats.damage = {30, 30};
    auto* demo = Enemy<DemoEnemyBehavior, DemoStateMachine>({0, 0, 0}, stats);
    // With a body template in place, a count of zero bodies shows that the explosion skipped the
    // body and not that there was none to create.
    demo->TrophyPrefab = "Body";
    auto* neighbour = Enemy<RangeEnemyBehaviour, RangeStateMachine>({0, 0, -2});
    auto* far = Enemy<RangeEnemyBehaviour, RangeStateMachine>({-15, 0, -15});
    int bodies = 0, kills = 0;
    BaseEnemyBehavior::OnBodyCreatedEvent().Add([&](BaseEnemyBehavior*, engine::GameObject*) { ++bodies; });
    BaseEnemyBehavior::OnKillEvent().Add([&](BaseEnemyBehavior*) { ++kills; });

    // The bystanders must neither walk off nor attack the player, or the health values below would
    // mix several causes.
    neighbour->StateMachine()->StopMachine();
    far->StateMachine()->StopMachine();
    PlacePlayer({0, 0, 6});
    RunUntilState<DemoStateMachine>(demo, DemoStates::Attacking);
    ASSERT_EQ(State<DemoStateMachine>(demo), DemoStates::Attacking);
    // The neighbour is placed once the demo has reached the player, because the spot of the
    // explosion is not known earlier. At 1.5 m it is inside the radius of 3.
    neighbour->transform()->SetPosition(demo->Position() + Vector3(1.5f, 0, 0));
    // The end of the fuse animation sets off the explosion inside this call; no frame passes
    // before the checks.
    demo->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    EXPECT_TRUE(demo->Exploded());
    EXPECT_TRUE(demo->IsDead());
    EXPECT_FALSE(demo->gameObject()->activeSelf()) << "removed at once";
    // The demo lights its fuse within 2 m of the player, so the player is inside the blast as
    // well: 100 - 30 = 70.
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 70.0f);
    EXPECT_FLOAT_EQ(neighbour->CurrentHealth(), 70.0f);
    EXPECT_FLOAT_EQ(far->CurrentHealth(), 100.0f);
    EXPECT_EQ(bodies, 0);
    EXPECT_EQ(kills, 0) << "the bomber's own end is no kill";
}

TEST_F(KindMachineTest, ADemoShotBeforeItExplodesFallsLikeAnyEnemy) {
    engine::Templates::Register("Body", [](engine::Transform* p) { return engine::GameObject::Create("Body", p); });
    auto* demo = Enemy<DemoEnemyBehavior, DemoStateMachine>({0, 0, 0});
    demo->TrophyPrefab = "Body";
    int bodies = 0;
    BaseEnemyBehavior::OnBodyCreatedEvent().Add([&](BaseEnemyBehavior*, engine::GameObject*) { ++bodies; });
    demo->TakeDamage(1000.0f, {}, {0, 0, 1});
    // The fuse event arrives after the death. It must neither explode the demo nor create a second
    // body.
    demo->OnAnimatorCallback(EnemyCallbackType::HitFinish);
    EXPECT_FALSE(demo->Exploded());
    EXPECT_EQ(bodies, 1);
    EXPECT_FLOAT_EQ(character->CurrentHealth(), 100.0f);
}

TEST_F(KindMachineTest, AFleeSearchThatFindsNothingWaitsBeforeTryingAgain) {
    EnemyStats stats = QuickStats();
    stats.fleeDistance = 3.0f;
    // With this reach a flee search cannot succeed, as a flee point has to lie beyond the attack
    // distance.
    stats.attackDistance = 150.0f;  // no point of the floor lies out of reach
    stats.visionRange = 150.0f;
    auto* e = Enemy<RangeEnemyBehaviour, RangeStateMachine>({0, 0, 0}, stats);
    PlacePlayer({1, 0, 0});
    engine::Loop::RunFrames(1);
    ASSERT_EQ(State<RangeStateMachine>(e), RangeStates::Fleeing);
    auto* flee = static_cast<FleeingState*>(e->GetComponent<RangeStateMachine>()->State(RangeStates::Fleeing));
    // The first search is made on entering the state.
    EXPECT_EQ(flee->Searches(), 1);
    EXPECT_EQ(flee->FleePoint(), e->Position()) << "nothing found: it stays put";
    // Half a second, which has to stay below the retry delay.
    engine::Loop::RunFrames(30);
    EXPECT_EQ(flee->Searches(), 1) << "not every frame";
    // Together with the half second above this passes the delay once but not twice, so exactly one
    // more search is due.
    engine::Loop::RunSeconds(FleeingState::RetryDelay);
    EXPECT_EQ(flee->Searches(), 2);
}

TEST_F(KindMachineTest, AFleePointLiesOutOfTheTargetsReach) {
    EnemyStats stats = QuickStats();
    stats.fleeDistance = 3.0f;
    stats.attackDistance = 8.0f;
    auto* e = Enemy<RangeEnemyBehaviour, RangeStateMachine>({0, 0, 0}, stats);
    PlacePlayer({1, 0, 0});
    // The state is taken from the machine without being entered. No frame runs in this case, so
    // the enemy and the player stay put between the searches.
    auto* flee = static_cast<FleeingState*>(e->GetComponent<RangeStateMachine>()->State(RangeStates::Fleeing));
    for (int i = 0; i < 20; ++i) {
        // The search may return nothing, so the result is checked before it is read.
        const auto point = flee->FindFleePoint();
        ASSERT_TRUE(point);
        // The distance is measured from the player at (1, 0, 0) and not from the enemy, and must
        // exceed the attack distance of 8.
        EXPECT_GT(glm::distance(*point, character->transform()->position()), 8.0f);
        // The point must also be on the navigation mesh, within half a metre, or the enemy could
        // not walk to it.
        EXPECT_TRUE(engine::NavMesh::SamplePosition(*point, 0.5f));
    }
}

}  // namespace
