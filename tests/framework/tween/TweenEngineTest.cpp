/*
 * Checks the tween engine itself: when cases step, finish, pause and die, how the holder of each
 * update phase keeps its array, and what happens without an engine. Some tests run whole frames of
 * 1/60 s, while others call Update on the per-frame holder directly to choose the exact step. Kill
 * and Complete only mark a case, and the holder removes or finishes it in a later pass, so many
 * checks first look at the mark and then run one update. Callbacks mostly write to locals captured
 * by reference, so they have to fire or be dropped before those locals go.
 */
#include <string>
#include <vector>

#include "TweenFixture.hpp"
#include "framework/tween/TweenExtensions.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::Loop;
using engine::Time;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// ---------------------------------------------------------------- delayed and next-frame calls

TEST_F(TweenTest, DelayedCallWithNoDelayCallsAtOnceAndReturnsNone) {
    // Zero and negative delays run the callback inside the call itself and take no slot in the
    // holder. Callers therefore have to expect a null case back.
    for (float delay : {0.0f, -1.0f}) {
        int calls = 0;
        EXPECT_EQ(Tween::DelayedCall(delay, [&] { ++calls; }), nullptr) << delay;
        EXPECT_EQ(calls, 1) << delay;
    }
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

TEST_F(TweenTest, DelayedCallRunsOnceItsTimeHasPassed) {
    int calls = 0;
    auto c = Tween::DelayedCall(0.5f, [&] { ++calls; });
    ASSERT_NE(c, nullptr);
    // 29 frames make about 0.483 s and 31 about 0.517 s, so the two checks stand clear of the
    // rounding on either side of 0.5.
    Frames(29);
    EXPECT_EQ(calls, 0);
    Frames(2);  // 30 frames of 1/60 s land on 0.5 give or take rounding
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(PerFrame().tweensCount(), 0);
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, NextFrameCallsBackOnTheUpdateAfterItsOffset) {
    struct Row {
        int offset;
        int callFrame;  // the update of the holder, counted from 1, that calls back
    };
    for (Row row : {Row{0, 1}, Row{2, 3}}) {
        int calledAt = 0;
        int frame = 0;
        // The callback reads frame by reference and so sees the number of the update in progress.
        // An offset of 0 fires on the first update after the call, 2 on the third.
        Tween::NextFrame([&] { calledAt = frame; }, row.offset);
        for (frame = 1; frame <= 5; ++frame) Loop::Frame();
        EXPECT_EQ(calledAt, row.callFrame) << "offset " << row.offset;
    }
}

// The pass also reaches cases added while it runs, so a call made from inside a callback does not
// wait for the next frame.
TEST_F(TweenTest, NextFrameStartedInsideItsHoldersPassRunsInThatSamePass) {
    int outerFrame = -1, innerFrame = -1;
    Tween::NextFrame([&] {
        outerFrame = Time::frameCount();
        Tween::NextFrame([&] { innerFrame = Time::frameCount(); });
    });
    Frames(1);
    EXPECT_EQ(outerFrame, 1);
    EXPECT_EQ(innerFrame, 1);
}

// ---------------------------------------------------------------- time, delay, pause

TEST_F(TweenTest, ScaledCasesHoldWhileTheTimeScaleIsZeroUnscaledOnesRun) {
    auto scaled = StartProbe(10.0f);
    auto unscaled = std::make_shared<ProbeCase>();
    unscaled->SetDuration(10.0f)->SetUnscaledMode(true)->StartTween();
    Time::SetTimeScale(0.0f);
    // Complete does not finish a case on the spot; its holder does so on a step that the case
    // takes part in. With the time scale at 0 the scaled case stays active and unfinished until
    // time moves again.
    scaled->Complete();
    unscaled->Complete();
    Frames(3);
    EXPECT_TRUE(scaled->states.empty());
    EXPECT_EQ(scaled->completes, 0);
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_EQ(unscaled->completes, 1);
    Time::SetTimeScale(1.0f);
    Frames(1);
    EXPECT_EQ(scaled->completes, 1);
}

TEST_F(TweenTest, ADelayIsConsumedBeforeTheStateMovesAndCompleteCutsItShort) {
    auto c = StartProbe(1.0f);
    c->SetDelay(0.1f);
    PerFrame().Update(0.05f, 0.05f);
    PerFrame().Update(0.05f, 0.05f);
    // Both steps went into the delay, which counts up to 0.1. The next step of 0.25 then moves the
    // state by its full amount.
    EXPECT_TRUE(c->states.empty());
    EXPECT_FLOAT_EQ(c->CurrentDelay(), 0.1f);
    PerFrame().Update(0.25f, 0.25f);
    ASSERT_EQ(c->states.size(), 1u);
    EXPECT_FLOAT_EQ(c->states[0], 0.25f);

    auto waiting = StartProbe(1.0f);
    waiting->SetDelay(5.0f);
    // Completing skips the 5 s still to wait, so an update of only 0.01 s is enough to finish.
    waiting->Complete();
    PerFrame().Update(0.01f, 0.01f);
    EXPECT_EQ(waiting->completes, 1);
}

// The step is capped at one whole run (min(dt / duration, 1)), the state is not: a case that starts at
// 0 and takes a step of 1.5 runs sees 1.0, while a case under way may pass 1 on its last step.
TEST_F(TweenTest, TheProgressStepIsCappedAtOneRunButTheStateMayPassOne) {
    auto jump = StartProbe(0.5f);
    PerFrame().Update(0.75f, 0.75f);
    EXPECT_EQ(jump->states, std::vector<float>{1.0f});
    EXPECT_EQ(jump->completes, 1);

    auto underWay = StartProbe(1.0f);
    PerFrame().Update(0.5f, 0.5f);
    PerFrame().Update(0.75f, 0.75f);
    EXPECT_EQ(underWay->states, (std::vector<float>{0.5f, 1.25f}));
    EXPECT_EQ(underWay->completes, 1);
}

TEST_F(TweenTest, CompletionRunsFinalValueThenCallbacksThenLeavesTheHolder) {
    std::vector<std::string> order;
    auto c = StartProbe(0.1f);
    c->OnComplete([&] {
        // The counter already reads 1 here, so the final value is applied before the callbacks.
        // The case also still has its slot, so a callback sees a held case; the slot is given up
        // only after the callbacks return.
        order.push_back("completed:" + std::to_string(c->completes));
        order.push_back(std::string("held:") + (c->ActiveID() >= 0 ? "yes" : "no"));
    });
    PerFrame().Update(0.2f, 0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"completed:1", "held:yes"}));
    EXPECT_EQ(c->ActiveID(), -1);
    EXPECT_TRUE(c->IsCompleted());
}

TEST_F(TweenTest, TimeReachedCallbacksFireOnceInOrderButNotOnTheCompletingStep) {
    std::vector<float> fired;
    auto c = StartProbe(1.0f);
    // Callbacks fire in the order they were added, not by time, so 0.3 comes before 0.1 when a
    // single step passes both.
    c->OnTimeReached(0.3f, [&] { fired.push_back(0.3f); })->OnTimeReached(0.1f, [&] { fired.push_back(0.1f); });
    PerFrame().Update(0.5f, 0.5f);
    PerFrame().Update(0.1f, 0.1f);
    EXPECT_EQ(fired, (std::vector<float>{0.3f, 0.1f}));

    fired.clear();
    auto jump = StartProbe(1.0f);
    jump->OnTimeReached(0.3f, [&] { fired.push_back(0.3f); })->OnTimeReached(0.9f, [&] { fired.push_back(0.9f); });
    PerFrame().Update(0.2f, 0.2f);
    // This step goes from 0.2 to 1.0 and passes both times, yet the case completes on it and
    // neither callback runs. Work that must happen belongs in OnComplete.
    PerFrame().Update(0.8f, 0.8f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(jump->completes, 1);
}

TEST_F(TweenTest, PausedCasesKeepTheirStateUntilResumed) {
    auto a = StartProbe(1.0f);
    auto b = StartProbe(1.0f, UpdateMethod::AfterFrame);
    // Pausing one phase leaves the others running, so b collects two states while a has none.
    // PauseAll then stops b as well, and ResumeAll lifts both kinds of pause.
    Tween::Pause(UpdateMethod::EveryFrame);
    Frames(2);
    EXPECT_TRUE(a->states.empty());
    EXPECT_EQ(b->states.size(), 2u);
    Tween::PauseAll();
    Frames(1);
    EXPECT_EQ(b->states.size(), 2u);
    Tween::ResumeAll();
    Frames(1);
    EXPECT_EQ(a->states.size(), 1u);
    EXPECT_EQ(b->states.size(), 3u);
}

// Components update before the after-frame cases, while physics cases move by the fixed step and
// as often as the physics does, which need not be once a frame.
TEST_F(TweenTest, EachPhaseAdvancesWithItsOwnStepInItsOwnPlace) {
    struct Marker : engine::Component {
        std::vector<std::string>* log = nullptr;
        // Writes into the same log as the condition case, which makes the order within a frame
        // visible.
        void Update() override { log->push_back("Update"); }
    };
    std::vector<std::string> log;
    GameObject::Create("marker")->AddComponent<Marker>()->log = &log;
    auto frame = StartProbe(100.0f, UpdateMethod::EveryFrame);
    auto fixed = StartProbe(100.0f, UpdateMethod::PhysicsStep);
    auto late = StartProbe(100.0f, UpdateMethod::AfterFrame);
    Tween::DoWaitForCondition([&](TweenCase&) { log.push_back("late"); }, false, UpdateMethod::AfterFrame);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "late", "Update", "late", "Update", "late"}));
    // The 100 s cases are far from done after three frames, so each list of steps covers all of
    // them.
    EXPECT_EQ(frame->steps, std::vector<float>(3, kFrame));
    EXPECT_EQ(late->steps, std::vector<float>(3, kFrame));
    ASSERT_FALSE(fixed->steps.empty());
    EXPECT_FLOAT_EQ(fixed->steps[0], Time::fixedDeltaTime());
    EXPECT_EQ(int(fixed->steps.size()), int(Time::fixedStepCount()));
}

// ---------------------------------------------------------------- holder bookkeeping

TEST_F(TweenTest, StartingPastTheCapacityGrowsTheArrayByFiftyWithOneWarning) {
    // These exactly fill the array for the every-frame phase. The 301st case is the one that makes
    // it grow.
    for (int i = 0; i < 300; ++i) StartProbe(10.0f);
    EXPECT_EQ(PerFrame().tweens().size(), 300u);
    EXPECT_EQ(Log::Count("adjusted"), 0);
    StartProbe(10.0f);
    EXPECT_EQ(PerFrame().tweens().size(), 350u);
    EXPECT_EQ(Log::Count("[Tween]: The amount of the tweens (update) was adjusted. Current size - 350. Change the "
                         "default amount to prevent performance leak!"),
              1);

    // The after-frame array starts empty; its warning names "(update)" too.
    StartProbe(10.0f, UpdateMethod::AfterFrame);
    EXPECT_EQ(Holder(UpdateMethod::AfterFrame).tweens().size(), 50u);
    EXPECT_TRUE(Log::Contains("(update) was adjusted. Current size - 50.", engine::LogLevel::Warning));
}

TEST_F(TweenTest, RemovalCompactsTheLiveCasesInOrder) {
    std::vector<std::shared_ptr<ProbeCase>> cases;
    for (int i = 0; i < 5; ++i) cases.push_back(StartProbe(10.0f));
    cases[1]->Kill();
    cases[3]->Kill();
    // Removal only empties slots 1 and 3 and sets a flag; the gaps stay until something compacts
    // the array.
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(PerFrame().tweensCount(), 3);
    EXPECT_TRUE(PerFrame().requiresActiveReorganization());
    StartProbe(10.0f);  // adding compacts first
    EXPECT_FALSE(PerFrame().requiresActiveReorganization());
    // Cases 0, 2 and 4 close up to slots 0, 1 and 2, and the new one takes 3, which is then the
    // highest slot in use. Slot numbers can change this way, so an ActiveID must not be kept for
    // later.
    EXPECT_EQ(cases[0]->ActiveID(), 0);
    EXPECT_EQ(cases[2]->ActiveID(), 1);
    EXPECT_EQ(cases[4]->ActiveID(), 2);
    EXPECT_EQ(cases[1]->ActiveID(), -1);
    EXPECT_EQ(PerFrame().maxActiveLookupID(), 3);
    for (int i = 0; i < 4; ++i) EXPECT_NE(PerFrame().tweens()[size_t(i)], nullptr);
    EXPECT_EQ(PerFrame().tweens()[4], nullptr);
}

// A case queued twice would be taken out twice and throw off the count of held cases. The second
// Kill is therefore ignored, while the first already makes the case inactive and leaves its
// completion unrun.
TEST_F(TweenTest, KillingTwiceQueuesTheCaseOnce) {
    auto c = StartProbe(10.0f);
    c->Kill();
    c->Kill();
    EXPECT_EQ(PerFrame().killingTweens().size(), 1u);
    EXPECT_FALSE(c->IsActive());
    EXPECT_TRUE(c->IsKilling());
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
    EXPECT_EQ(c->completes, 0);
}

// A case that was never started has no slot to free, so Kill must not queue it. Otherwise the next
// update would count a removal for a case that was not there, with another one still running.
TEST_F(TweenTest, KillingACaseThatNeverStartedLeavesTheHoldersAlone) {
    auto running = StartProbe(10.0f);
    auto never = std::make_shared<ProbeCase>();
    never->Kill();
    EXPECT_TRUE(PerFrame().killingTweens().empty());
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(PerFrame().tweensCount(), 1);
    EXPECT_EQ(running->ActiveID(), 0);
    EXPECT_EQ(running->states.size(), 1u);
    // Started afterwards it runs like any other case.
    never->SetDuration(10.0f)->StartTween();
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(PerFrame().tweensCount(), 2);
    EXPECT_EQ(never->states.size(), 1u);
}

TEST_F(TweenTest, KillingACaseFromItsOwnCallbacksLeavesTheHoldersConsistent) {
    auto before = StartProbe(10.0f);
    TweenCasePtr selfKiller;
    int values = 0;
    // The callback reads selfKiller by reference, since the variable is filled only after the case
    // has been made. Its kill takes effect before the second update, so one value is all it
    // reports.
    selfKiller = Tween::DoFloat(0, 1, 10.0f, [&](float) {
        ++values;
        selfKiller->Kill();
    });
    std::weak_ptr<TweenCase> weak;
    // The 0.01 s delay is over on the first update, so this case kills itself while it is
    // completing. It must still be removed only once: four cases less two leaves two.
    auto killsOnComplete = Tween::DelayedCall(0.01f, [&] {
        if (auto c = weak.lock()) c->Kill();
    });
    weak = killsOnComplete;
    auto after = StartProbe(10.0f);

    PerFrame().Update(kFrame, kFrame);
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(values, 1);
    EXPECT_EQ(PerFrame().tweensCount(), 2);
    EXPECT_EQ(before->ActiveID(), 0);
    // The last case began in slot 3 and is now in slot 1, so the second update has closed the
    // gaps. Two states on each neighbour show that neither was skipped or stepped twice meanwhile.
    EXPECT_EQ(after->ActiveID(), 1);
    EXPECT_EQ(before->states.size(), 2u);
    EXPECT_EQ(after->states.size(), 2u);
    EXPECT_EQ(selfKiller->ActiveID(), -1);
    EXPECT_EQ(killsOnComplete->ActiveID(), -1);
}

// StartProbe has already started the case. A second slot would step it twice per update and make
// it run at double speed.
TEST_F(TweenTest, ACaseIsNeverHeldTwice) {
    auto c = StartProbe(10.0f);
    c->StartTween();
    EXPECT_EQ(PerFrame().tweensCount(), 1);
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(c->states.size(), 1u);
}

TEST_F(TweenTest, RemoveKillsEveryCaseOfAPhaseWithoutCallbacks) {
    int completed = 0;
    // At 0.01 s both cases would finish within one frame, so a is only kept from completing by the
    // removal, and b shows that its phase was left alone.
    auto a = StartProbe(0.01f);
    a->OnComplete([&] { ++completed; });
    auto b = StartProbe(0.01f, UpdateMethod::AfterFrame);
    Tween::Remove(UpdateMethod::EveryFrame);
    Frames(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(a->completes, 0);
    EXPECT_EQ(b->completes, 1);
    auto c = StartProbe(10.0f, UpdateMethod::PhysicsStep);
    Tween::RemoveAll();
    Frames(1);
    EXPECT_EQ(c->ActiveID(), -1);
}

TEST_F(TweenTest, ACaseThatFailsValidationIsDroppedSilently) {
    auto c = StartProbe(0.01f);
    // Validity is checked ahead of the step, so a case that would have finished in this frame gets
    // neither a state nor its completion.
    c->valid = false;
    Frames(1);
    EXPECT_TRUE(c->states.empty());
    EXPECT_EQ(c->completes, 0);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

TEST_F(TweenTest, ClearingTheEngineFromACallbackMidPassIsSafe) {
    StartProbe(10.0f);
    // The callback empties the engine while its own pass is still walking the array. The case in
    // the later slot must not be stepped, and the extra frame at the end shows that the next pass
    // runs as well.
    Tween::NextFrame([] { Tween::DestroyObject(); });
    auto after = StartProbe(10.0f);
    Frames(1);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
    EXPECT_TRUE(after->states.empty());
    Frames(1);
}

// ---------------------------------------------------------------- binding to objects and scenes

TEST_F(TweenTest, CallsBoundToAnObjectEndSilentlyOnceItIsDestroyed) {
    GameObject* owner = GameObject::Create("owner");
    int calls = 0;
    // One of each kind of bound call. Ten frames outlast the 0.1 s cases and the offset of 3, and
    // the condition case would call back on every update, so zero calls means that all four were
    // dropped.
    Tween::DelayedCall(owner, 0.1f, [&] { ++calls; });
    Tween::DoFloat(owner, 0, 1, 0.1f, [&](float) { ++calls; });
    Tween::NextFrame(owner, [&] { ++calls; }, 3);
    Tween::DoWaitForCondition(owner, [&](TweenCase&) { ++calls; });
    engine::DestroyImmediate(owner);
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

class DelayedCaller : public engine::Component {
public:
    void Start() override {
        // Bound to this component because the callback writes to its field; run after the
        // component is destroyed, it would write to freed memory.
        Tween::DelayedCall(this, 0.5f, [this] { ++fired; });
    }
    int fired = 0;
};

TEST_F(TweenTest, ADelayedCallOfASceneComponentNeverRunsAfterItsSceneIsGone) {
    engine::SceneManager::AddToBuildList("Camp", [](engine::Scene&) {
        GameObject::Create("caller")->AddComponent<DelayedCaller>();
    });
    engine::SceneManager::AddToBuildList("Raid", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    Frames(3);
    ASSERT_NE(engine::FindObjectOfType<DelayedCaller>(), nullptr);
    // The one case is the call made by the component's Start; three frames are well short of its
    // 0.5 s, so it is still waiting when the scene goes.
    EXPECT_EQ(PerFrame().tweensCount(), 1);
    int rootCalls = 0;
    Tween::DelayedCall(0.5f, [&] { ++rootCalls; });  // unbound: survives the load
    engine::SceneManager::LoadScene(1);
    // One second is enough for both calls to come due. The counter inside the component has gone
    // with it, so the proof is its absence, an empty holder and the unbound call having run once.
    Frames(60);
    EXPECT_EQ(engine::FindObjectOfType<DelayedCaller>(), nullptr);
    EXPECT_EQ(rootCalls, 1);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
    ASSERT_NE(Tween::instance(), nullptr);  // the engine itself survives scene loads
}

// ---------------------------------------------------------------- value and condition cases

TEST_F(TweenTest, DoFloatAndDoColorReportEasedValuesAndEndOnTheResult) {
    std::vector<float> values;
    Tween::DoFloat(10, 20, 1.0f, [&](float v) { values.push_back(v); })->SetEasing(Ease::Type::QuadIn);
    engine::Color last;
    Tween::DoColor(engine::Color::black(), engine::Color::white(), 1.0f, [&](engine::Color c) { last = c; });
    PerFrame().Update(0.5f, 0.5f);
    // QuadIn squares the progress: 0.5 becomes 0.25, which gives 10 + 10 * 0.25 = 12.5. The colour
    // has no easing set and is simply halfway.
    EXPECT_FLOAT_EQ(values.back(), 12.5f);
    EXPECT_FLOAT_EQ(last.g, 0.5f);
    // Progress would now be 1.1, which eased directly gives 10 + 10 * 1.21 = 22.1. Setting the end
    // value on completion is what brings it back to exactly 20.
    PerFrame().Update(0.6f, 0.6f);
    EXPECT_FLOAT_EQ(values.back(), 20.0f);  // final value after the overshooting last step
    EXPECT_EQ(last, engine::Color::white());
}

// Such a case does not end by time; the callback is given the case so that it can complete it.
// After the fourth call it is not called again, although the frames go on.
TEST_F(TweenTest, AConditionCaseRunsUntilItsCallbackCompletesIt) {
    int steps = 0, completed = 0;
    Tween::DoWaitForCondition([&](TweenCase& c) {
        if (++steps == 4) c.Complete();
    })->OnComplete([&] { ++completed; });
    Frames(10);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(completed, 1);
}

// ---------------------------------------------------------------- collections and helpers

TEST_F(TweenTest, ACollectionCompletesOnceAllItsMembersHave) {
    int done = 0;
    // Every case started between Begin and End joins the collection without being named, so End
    // must follow before unrelated cases start; outsider shows where the border lies.
    auto collection = Tween::BeginTweenCaseCollection();
    EXPECT_TRUE(Tween::isActiveTweenCaseCollectionEnabled());
    auto quick = StartProbe(0.1f);
    auto slow = StartProbe(0.3f);
    Tween::EndTweenCaseCollection();
    auto outsider = StartProbe(0.2f);
    collection->OnComplete([&] { ++done; });
    ASSERT_EQ(collection->TweenCases().size(), 2u);
    // Here quick is done and slow is halfway. The next step brings slow to 0.35 s, past its 0.3,
    // and as the last member it completes the collection.
    PerFrame().Update(0.15f, 0.15f);
    EXPECT_FALSE(collection->IsComplete());
    EXPECT_EQ(done, 0);
    PerFrame().Update(0.2f, 0.2f);
    EXPECT_TRUE(collection->IsComplete());
    EXPECT_EQ(done, 1);
    // An empty collection has nothing left to wait for and counts as complete.
    EXPECT_TRUE(TweenCaseCollection().IsComplete());
}

TEST_F(TweenTest, ACollectionIsKilledOrCompletedAsOne) {
    std::shared_ptr<TweenCaseCollection> none;
    auto a = StartProbe(10.0f);
    auto b = StartProbe(10.0f);
    // Adding a case to a null collection makes a new one, so a group can be built up from nothing,
    // and none itself stays null.
    auto group = none + a + b;
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(TweenExtensions::KillActive(group));
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(PerFrame().tweensCount(), 0);
    EXPECT_FALSE(TweenExtensions::KillActive(none));

    auto c = StartProbe(10.0f);
    auto d = StartProbe(10.0f);
    auto finishing = std::shared_ptr<TweenCaseCollection>() + c + d;
    int done = 0;
    finishing->OnComplete([&] { ++done; });
    finishing->Complete();
    PerFrame().Update(kFrame, kFrame);
    EXPECT_EQ(done, 1);  // once, though every member already reads completed when the first reports
    EXPECT_FALSE(TweenExtensions::KillActive(finishing));  // already complete
}

// The helpers accept null and return whether they did anything, which spares callers a check of
// their own.
TEST_F(TweenTest, ExtensionsAreSafeOnNoneAndOnFinishedCases) {
    TweenCasePtr none;
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(none));
    EXPECT_FALSE(TweenExtensions::KillActive(none));
    EXPECT_FALSE(TweenExtensions::CompleteActive(none));

    auto c = StartProbe(10.0f);
    c->Pause();
    EXPECT_TRUE(TweenExtensions::ExistsAndActive(c));
    // A paused case still counts as active. Completing it also lifts the pause, as a paused case
    // would never get the step that finishes it. The second call returns false because the case is
    // already marked completed, even before the holder has dealt with it.
    EXPECT_TRUE(TweenExtensions::CompleteActive(c));
    EXPECT_FALSE(c->IsPaused());
    EXPECT_FALSE(TweenExtensions::CompleteActive(c));
    Frames(1);
    EXPECT_EQ(c->completes, 1);
    EXPECT_FALSE(TweenExtensions::ExistsAndActive(c));
    EXPECT_FALSE(TweenExtensions::KillActive(c));

    auto e = StartProbe(10.0f), f = StartProbe(10.0f);
    // The null in the middle is skipped and does not end the walk, so f is killed too.
    TweenExtensions::KillActive(std::vector<TweenCasePtr>{e, nullptr, f});
    EXPECT_TRUE(e->IsKilling());
    EXPECT_TRUE(f->IsKilling());
}

// ---------------------------------------------------------------- start-up, routines and misuse

TEST_F(TweenTest, WithoutTheEngineCasesAreRefusedWithAnError) {
    // Unloading leaves no instance for cases or routines to run on. Starting one is then reported
    // as an error and refused, not held back until an engine exists.
    Tween::UnloadStatic();
    EXPECT_EQ(Tween::instance(), nullptr);
    auto c = StartProbe(1.0f);
    EXPECT_TRUE(Log::Contains("[Tween]: The tween engine isn't initialized", engine::LogLevel::Error));
    EXPECT_FALSE(c->IsActive());
    int ran = 0;
    auto routine = [&]() -> engine::Routine {
        ++ran;
        co_return;
    };
    // The refused routine comes back as an empty handle, and its body is not entered even once.
    EXPECT_FALSE(Tween::InvokeCoroutine(routine()));
    Frames(2);
    EXPECT_EQ(ran, 0);
}

TEST_F(TweenTest, AnUnknownUpdateMethodIsRefused) {
    auto c = std::make_shared<ProbeCase>();
    // The cast makes a value outside the known phases. No holder stands for it, so the case is
    // left without a slot.
    c->SetUpdateMethod(UpdateMethod(7))->StartTween();
    EXPECT_TRUE(Log::Contains("[Tween]: Unknown update method 7", engine::LogLevel::Error));
    EXPECT_EQ(c->ActiveID(), -1);
}

TEST_F(TweenTest, RoutinesRunOnTheEngineAcrossSceneLoads) {
    engine::SceneManager::AddToBuildList("A", [](engine::Scene&) {});
    engine::SceneManager::AddToBuildList("B", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    Frames(1);
    int ticks = 0;
    // The coroutine reaches ticks through this lambda object, so the lambda has to outlive it.
    // Kept in a local it does; a temporary would leave the suspended body with dangling captures.
    auto routine = [&]() -> engine::Routine {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    };
    auto handle = Tween::InvokeCoroutine(routine());
    ASSERT_TRUE(handle);
    // The routine belongs to the engine and not to the scene it was started in, so replacing that
    // scene does not end it.
    engine::SceneManager::LoadScene(1);
    Frames(3);
    EXPECT_GE(ticks, 3);
    // The loop has no exit of its own, so stopping it through the handle is what ends it. The
    // count must then hold still over three more frames.
    Tween::StopCustomCoroutine(handle);
    int stoppedAt = ticks;
    Frames(3);
    EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace
