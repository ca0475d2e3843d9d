/*
 * Drives an Animator with a small enemy controller and checks parameters, transitions, layers,
 * clip events, clip overrides and what follows when the controller is replaced, edited or
 * destroyed. The fixture builds the controller first and hands it to the animator last; a test
 * then changes parameters or calls Play, and lets time pass either with Advance and an explicit
 * step or with the frame loop at 1/60 s a frame. Results come back through state names and
 * parameter getters, through EventLog for clip events, and through the engine log for misuse.
 * Clips and controllers are owned by the tests and passed on as raw pointers.
 */
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/anim/Anim.hpp"

using namespace engine;

namespace {

// Records every animation event its object's animator sends.
class EventLog : public AnimationEventReceiver {
public:
    // Keeps the names in arrival order and a full copy of the latest event, so order and payload
    // can both be checked after the step has ended.
    void OnAnimationEvent(const AnimationEvent& e) override { names.push_back(e.functionName); last = e; }
    std::vector<std::string> names;
    AnimationEvent last;
};

// The clip is owned by the vector and handed out as a raw pointer. Since the vector holds
// unique_ptrs, the pointer stays valid when later clips make it grow.
AnimationClip* MakeClip(std::vector<std::unique_ptr<AnimationClip>>& owned, const std::string& name, float length,
                        bool loop = false) {
    auto c = std::make_unique<AnimationClip>();
    c->SetIdentity("AnimationClip", name);
    c->SetLength(length);
    c->SetLooping(loop);
    owned.push_back(std::move(c));
    return owned.back().get();
}

// An enemy-like controller: Idle <-> Run on a bool, Hit from any state on a trigger and back to Idle at
// its end, a "Shooting" layer with a "Shot" state.
struct AnimatorTest : EngineTest {
    // Owns the clips that the raw pointers below refer to. Declared ahead of the controller, so it
    // is destroyed after it.
    std::vector<std::unique_ptr<AnimationClip>> clips;
    AnimatorController ctl;
    AnimationClip* idle = nullptr;
    AnimationClip* hit = nullptr;
    AnimationClip* shot = nullptr;
    Animator* animator = nullptr;
    EventLog* log = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        idle = MakeClip(clips, "idle", 1.0f, true);
        hit = MakeClip(clips, "hit", 0.5f);
        shot = MakeClip(clips, "shot", 0.3f);
        ctl.SetIdentity("AnimatorController", "Enemy");
        // Defaults other than 0 let a test tell a real default from the 0 that a lookup without a
        // match returns.
        ctl.AddParameter("Movement Speed", AnimatorParameterType::Float, 0.5f);
        ctl.AddParameter("Hit Index", AnimatorParameterType::Int, 2);
        ctl.AddParameter("Running", AnimatorParameterType::Bool, 0);
        ctl.AddParameter("Hit", AnimatorParameterType::Trigger);
        int base = ctl.AddLayer("Base Layer");
        // The first state added to a layer is the one it starts in, so tests find Idle here
        // without calling Play.
        ctl.AddState(base, "Idle", idle);
        // Run shares the idle clip: tests tell the two apart by state name, not by clip.
        ctl.AddState(base, "Run", idle);
        ctl.AddState(base, "Hit", hit);
        ctl.AddTransition(base, "Idle", "Run", {{"Running", AnimatorConditionMode::If}});
        ctl.AddTransition(base, "Run", "Idle", {{"Running", AnimatorConditionMode::IfNot}});
        // An empty source name makes this a transition from any state.
        ctl.AddTransition(base, "", "Hit", {{"Hit", AnimatorConditionMode::If}});
        // There is no condition, so the final 1.0 alone decides: the state is left when its
        // normalized time reaches 1, which is 0.5 s into this clip.
        ctl.AddTransition(base, "Hit", "Idle", {}, 1.0f);
        // Starts at weight 0 and rests in Empty, a state without a clip, until a test plays Shot.
        int shooting = ctl.AddLayer("Shooting", 0.0f);
        ctl.AddState(shooting, "Empty");
        ctl.AddState(shooting, "Shot", shot);

        GameObject* go = GameObject::Create("enemy");
        animator = go->AddComponent<Animator>();
        // Set only once the controller is complete. Adding to it afterwards makes the animator
        // start over, as a test further down checks.
        animator->SetController(&ctl);
        log = go->AddComponent<EventLog>();
    }
    std::string State(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer).name; }
};

// Values written by hash are read by name and the other way round, so both have to lead to the
// same parameter.
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAnswerByNameAndHash) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Movement Speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger(Animator::Hash("Hit Index")), 2);
    animator->SetFloat(Animator::Hash("Movement Speed"), 1.5f);
    animator->SetInteger("Hit Index", 7);
    animator->SetBool("Running", true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Movement Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Hit Index"), 7);
    EXPECT_TRUE(animator->GetBool(Animator::Hash("Running")));

    ASSERT_EQ(animator->parameterCount(), 4);
    std::vector<std::string> names;
    for (const auto& p : animator->parameters()) names.push_back(p.name);
    // Parameters are listed in the order they were added, which is why index 3 below is the
    // trigger.
    EXPECT_EQ(names, (std::vector<std::string>{"Movement Speed", "Hit Index", "Running", "Hit"}));
    EXPECT_EQ(animator->parameters()[3].type, AnimatorParameterType::Trigger);
    EXPECT_TRUE(animator->HasParameter("Hit"));
    EXPECT_FALSE(animator->HasParameter("Aim"));
}

// Misuse must neither change a value nor flood the log: three writes to the unknown "Aim" leave a
// single line.
TEST_F(AnimatorTest, MissingOrMistypedParametersAreLoggedOnceAndLeftAlone) {
    for (int i = 0; i < 3; ++i) animator->SetFloat("Aim", 1.0f);
    EXPECT_EQ(Log::Count("parameter \"Aim\" does not exist"), 1);
    animator->SetFloat("Running", 1.0f);
    EXPECT_TRUE(Log::Contains("parameter \"Running\" is a bool, not a float", LogLevel::Warning));
    // The float write to a bool was refused, so Running still holds its default.
    EXPECT_FALSE(animator->GetBool("Running"));
    EXPECT_EQ(animator->GetInteger("Movement Speed"), 0);

    // Without a controller the two calls below differ in kind but share one complaint, so the
    // count stays at 1.
    Animator* bare = GameObject::Create("bare")->AddComponent<Animator>();
    bare->SetTrigger("Hit");
    bare->Play("Idle");
    EXPECT_EQ(Log::Count("Animator on bare: no controller"), 1);
}

TEST_F(AnimatorTest, TriggerFiresItsTransitionAndIsSpentByIt) {
    animator->SetTrigger("Hit");
    // GetBool also reads triggers, and shows the trigger still pending because no step has run
    // yet.
    EXPECT_TRUE(animator->GetBool("Hit"));
    Loop::Frame();
    EXPECT_EQ(State(), "Hit");
    EXPECT_FALSE(animator->GetBool("Hit")) << "a consumed trigger is reset";
    // Five frames are about 0.08 s, well inside the 0.5 s hit clip, so leaving or re-entering Hit
    // here would be wrong.
    Loop::RunFrames(5);
    EXPECT_EQ(State(), "Hit") << "the spent trigger does not restart the state";
    // Together with the frames above this makes at least 35/60 = 0.58 s, past the clip's end at
    // 0.5 s.
    Loop::RunFrames(30);
    EXPECT_EQ(State(), "Idle") << "back at the end of the hit clip";
}

TEST_F(AnimatorTest, TriggerThatNoTransitionTakesStaysSetUntilReset) {
    // This controller ends before the animator does. From then on the animator sees a null
    // controller, as ControllerGoneLeavesTheAnimatorInert checks.
    AnimatorController c;
    c.SetIdentity("AnimatorController", "Door");
    c.AddParameter("Open", AnimatorParameterType::Trigger);
    int l = c.AddLayer("Base");
    c.AddState(l, "Idle");
    c.AddState(l, "Closed");
    c.AddState(l, "Open");
    // Idle has no way out in this controller, so the trigger finds no taker until the layer is put
    // into Closed.
    c.AddTransition(l, "Closed", "Open", {{"Open", AnimatorConditionMode::If}});
    animator->SetController(&c);
    animator->SetTrigger("Open");
    Loop::RunFrames(3);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->GetBool("Open"));
    // The trigger set several frames ago is still pending, so one frame after reaching Closed the
    // layer moves on to Open.
    animator->Play("Closed");
    Loop::Frame();
    EXPECT_EQ(State(), "Open");
    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    EXPECT_FALSE(animator->GetBool("Open"));
}

// Greater and Less are strict: a speed of 0.5 against a threshold of 0.5 takes neither. The same
// table serves a float and an int parameter, one transition after the other.
TEST_F(AnimatorTest, NumericConditionsCompareWithTheirThreshold) {
    struct Case {
        AnimatorConditionMode mode;
        float threshold;
        float speed;
        bool taken;
    };
    const Case cases[] = {
        {AnimatorConditionMode::Greater, 0.1f, 0.5f, true}, {AnimatorConditionMode::Greater, 0.5f, 0.5f, false},
        {AnimatorConditionMode::Less, 0.6f, 0.5f, true},    {AnimatorConditionMode::Less, 0.5f, 0.5f, false},
        {AnimatorConditionMode::Equals, 0.5f, 0.5f, true},  {AnimatorConditionMode::NotEqual, 0.5f, 0.5f, false},
    };
    for (const Case& k : cases) {
        AnimatorController c;
        c.SetIdentity("AnimatorController", "c");
        c.AddParameter("Speed", AnimatorParameterType::Float);
        c.AddParameter("Index", AnimatorParameterType::Int);
        int l = c.AddLayer("Base");
        c.AddState(l, "Idle");
        c.AddState(l, "Move");
        c.AddState(l, "Third");
        c.AddTransition(l, "Idle", "Move", {{"Speed", k.mode, k.threshold}});
        // Scaling by 10 turns the float cases into whole numbers: speed 0.5 against 0.1 becomes 5
        // against 1.
        c.AddTransition(l, "Move", "Third", {{"Index", k.mode, k.threshold * 10}});
        animator->SetController(&c);
        animator->SetFloat("Speed", k.speed);
        animator->SetInteger("Index", int(k.speed * 10));
        // Both conditions may already hold here, yet the layer is expected in Move and not in
        // Third: one step takes one transition, and the second needs the next Advance.
        animator->Advance(0.01f);
        EXPECT_EQ(State(), k.taken ? "Move" : "Idle") << int(k.mode) << " " << k.threshold;
        animator->Advance(0.01f);
        EXPECT_EQ(State(), k.taken ? "Third" : "Idle") << "int " << int(k.mode) << " " << k.threshold;
    }
}

TEST_F(AnimatorTest, BoolSwitchesStatesBothWays) {
    animator->SetBool("Running", true);
    // These transitions have no exit time, so a step of 0.01 s is enough to leave a 1 s clip.
    animator->Advance(0.01f);
    EXPECT_EQ(State(), "Run");
    animator->SetBool("Running", false);
    animator->Advance(0.01f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtTheGivenTime) {
    // The time is normalized: 0.5 means 0.25 s into the 0.5 s clip. It shows in the state info at
    // once, before any step.
    animator->Play("Hit", 0, 0.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hit"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_FALSE(info.loop);

    // A step of 0.1 s is 0.2 of this clip, which takes the normalized time from 0.5 to 0.7.
    animator->Advance(0.1f);
    animator->Play("Hit");  // already playing: keeps its time
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
    // Giving a time restarts the state even though it is already playing.
    animator->Play("Hit", 0, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    animator->Play("Shot");  // layer -1: the first layer that has it
    EXPECT_EQ(State(1), "Shot");
    EXPECT_EQ(State(0), "Hit");

    // An unknown state, a state that exists on another layer and a layer out of range are each
    // logged, and the base layer stays in Hit.
    animator->Play("Nowhere");
    animator->Play("Shot", 0);
    animator->Play("Idle", 5);
    EXPECT_TRUE(Log::Contains("state \"Nowhere\" not found"));
    EXPECT_TRUE(Log::Contains("state \"Shot\" not found"));
    EXPECT_TRUE(Log::Contains("no layer 5"));
    EXPECT_EQ(State(0), "Hit");
}

// Weights are held to the range 0 to 1, so 3 is stored as 1. An unknown layer name gives index -1,
// and passing -1 on to SetLayerWeight is reported in the log.
TEST_F(AnimatorTest, LayersByNameHoldClampedWeights) {
    ASSERT_EQ(animator->layerCount(), 2);
    int shooting = animator->GetLayerIndex("Shooting");
    EXPECT_EQ(shooting, 1);
    EXPECT_EQ(animator->GetLayerName(shooting), "Shooting");
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(shooting), 0.0f);
    animator->SetLayerWeight(shooting, 0.25f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(shooting), 0.25f);
    animator->SetLayerWeight(shooting, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(shooting), 1.0f);
    animator->SetLayerWeight(-1, 1.0f);
    EXPECT_TRUE(Log::Contains("no layer -1"));
}

// The steps end at 0.1, 0.2, 0.5 and 0.8 s. An event at time 0 fires in the first step after Play,
// one that lies exactly on a step's end fires in that step, and one at the clip's end fires before
// the state is left for good.
TEST_F(AnimatorTest, EventsReachTheReceiverAtTheirClipTimes) {
    hit->AddEvent(0.0f, "OnStart");
    hit->AddEvent(AnimationEvent{0.2f, "OnHitCallback", 3, 1.5f, "left"});
    hit->AddEvent(0.5f, "OnHitFinishCallback");
    animator->Play("Hit", 0, 0.0f);
    animator->Advance(0.1f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"OnStart"}));
    animator->Advance(0.1f);
    EXPECT_EQ(log->names.back(), "OnHitCallback");
    EXPECT_EQ(log->last.intParameter, 3);
    EXPECT_FLOAT_EQ(log->last.floatParameter, 1.5f);
    EXPECT_EQ(log->last.stringParameter, "left");
    animator->Advance(0.3f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"OnStart", "OnHitCallback", "OnHitFinishCallback"}));
    animator->Advance(0.3f);  // now in Idle: nothing more
    EXPECT_EQ(log->names.size(), 3u);
}

// The looped clip is 1 s long with its event at 0.5 s. Time runs to 0.4, 0.6 and 2.6 s: the second
// step passes 0.5, and the third passes 1.5 and 2.5, which makes three events.
TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoop) {
    idle->AddEvent(0.5f, "Step");
    animator->Advance(0.4f);
    EXPECT_TRUE(log->names.empty());
    animator->Advance(0.2f);
    animator->Advance(2.0f);  // two more loops in one step
    EXPECT_EQ(log->names, (std::vector<std::string>{"Step", "Step", "Step"}));
}

TEST_F(AnimatorTest, FrameLoopAdvancesEnabledAnimatorsOnly) {
    // Puts the event at 0.258 s, half a frame after 15 frames (0.25 s) and half a frame before 16
    // (0.267 s), so rounding cannot decide the result.
    hit->AddEvent(0.25f + 1.0f / 120, "OnHitCallback");
    animator->Play("Hit", 0, 0.0f);
    Loop::RunFrames(15);
    EXPECT_TRUE(log->names.empty());
    Loop::Frame();
    EXPECT_EQ(log->names.size(), 1u);

    animator->Play("Hit", 0, 0.0f);
    animator->SetEnabled(false);
    // One second is twice the clip's length: a running animator would have fired the event and
    // gone back to Idle.
    Loop::RunFrames(60);
    EXPECT_EQ(log->names.size(), 1u);
    EXPECT_EQ(State(), "Hit") << "a disabled animator keeps its state";
    animator->SetEnabled(true);
    Loop::RunFrames(16);
    EXPECT_EQ(log->names.size(), 2u);
}

// Sixty frames would normally carry Hit past its end at 0.5 s. With the time scale at 0 they do
// not, until the update mode switches to unscaled time.
TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    animator->Play("Hit", 0, 0.0f);
    Loop::RunFrames(60);
    EXPECT_EQ(State(), "Hit");
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    Loop::RunFrames(60);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedOnce) {
    hit->AddEvent(0.1f, "OnHitCallback");
    // A disabled receiver does not count as one, so both passes over the event find nobody to
    // call, and the log still gets a single line.
    log->SetEnabled(false);
    for (int i = 0; i < 2; ++i) {
        animator->Play("Hit", 0, 0.0f);
        animator->Advance(0.2f);
    }
    EXPECT_EQ(Log::Count("animation event \"OnHitCallback\" has no receiver"), 1);
    EXPECT_TRUE(log->names.empty());
}

TEST_F(AnimatorTest, ReceiverThatSwitchesTheAnimatorOffStopsTheRestOfTheStep) {
    // Looks for the animator on its own object, so it has to be added to the animator's object to
    // have an effect.
    struct Stopper : AnimationEventReceiver {
        void OnAnimationEvent(const AnimationEvent&) override { GetComponent<Animator>()->SetEnabled(false); }
    };
    animator->gameObject()->AddComponent<Stopper>();
    hit->AddEvent(0.1f, "A");
    hit->AddEvent(0.2f, "B");
    animator->Play("Hit", 0, 0.0f);
    // The step spans both events. A is delivered and switches the animator off, so B is dropped
    // although its time lies within the same step.
    animator->Advance(0.3f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(animator->enabled());
}

// Overrides are keyed by the name of the controller's own clip. They last until a null clip is set
// for that name.
TEST_F(AnimatorTest, ClipOverrideReplacesTheClipWhereverTheControllerNamesIt) {
    AnimationClip* longShot = MakeClip(clips, "rifle shot", 2.0f);
    longShot->AddEvent(1.0f, "RifleFired");
    EXPECT_EQ(animator->GetClip("shot"), shot);
    animator->SetClipOverride("shot", longShot);
    EXPECT_EQ(animator->GetClip("shot"), longShot);
    // The layer's weight is still 0 here, which does not hold back its events.
    animator->Play("Shot", 1, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 2.0f);
    animator->Advance(1.0f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"RifleFired"}));

    animator->SetClipOverride("shot", nullptr);
    EXPECT_EQ(animator->GetClip("shot"), shot);
    // The length follows at once, from 2 s back to 0.3 s, without another Play.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 0.3f);
}

TEST_F(AnimatorTest, NewControllerStartsFromDefaults) {
    animator->SetFloat("Movement Speed", 9.0f);
    animator->SetLayerWeight(1, 1.0f);
    animator->Play("Hit");
    // Setting the same controller again is enough to reset parameters, layer weights and states.
    animator->SetController(&ctl);
    EXPECT_FLOAT_EQ(animator->GetFloat("Movement Speed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_EQ(State(), "Idle");
    animator->SetController(nullptr);
    EXPECT_EQ(animator->layerCount(), 0);
    EXPECT_EQ(animator->parameterCount(), 0);
}

TEST_F(AnimatorTest, ControllerChangedAfterItWasSetStartsAgainInsteadOfReadingPastItsEnd) {
    AnimatorController c;
    c.AddParameter("X", AnimatorParameterType::Float);
    animator->SetController(&c);
    c.AddParameter("Y", AnimatorParameterType::Int, 4);
    // The added parameter is not known yet, so it reads 0. The next step notices the change, logs
    // it and starts over, after which Y has its default of 4.
    EXPECT_EQ(animator->GetInteger("Y"), 0);
    animator->Advance(0.1f);
    EXPECT_TRUE(Log::Contains("the controller changed after it was set"));
    EXPECT_EQ(animator->GetInteger("Y"), 4);
}

TEST_F(AnimatorTest, ControllerGoneLeavesTheAnimatorInert) {
    auto temp = std::make_unique<AnimatorController>();
    temp->AddParameter("X", AnimatorParameterType::Float);
    animator->SetController(temp.get());
    temp.reset();
    // The animator must notice that the controller is gone rather than keep its old address.
    // Stepping and reading a parameter then give neutral results.
    EXPECT_EQ(animator->controller(), nullptr);
    Loop::Frame();
    EXPECT_EQ(animator->GetFloat("X"), 0.0f);
}

}  // namespace
