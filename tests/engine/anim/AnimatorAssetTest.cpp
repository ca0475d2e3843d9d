/*
 * Loads two animation clips and a controller from JSON text and checks what becomes of them,
 * including entries with deliberate mistakes. Bad entries must be reported as errors and, where
 * the checks say so, left out, while the good ones around them still load. The loaded controller
 * then drives an Animator, which shows that defaults, trigger, transition and state speed work
 * together. The asset database is shared, so it is cleared around each test, and the asset types
 * are registered before any text is loaded.
 */
#include "EngineTest.hpp"
#include "engine/anim/Anim.hpp"
#include "engine/assets/AssetDatabase.hpp"

using namespace engine;

namespace {

struct AnimatorAssetTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        AssetDatabase::Clear();
        RegisterAnimationAssetTypes();
    }
    void TearDown() override {
        AssetDatabase::Clear();
        EngineTest::TearDown();
    }
};

constexpr const char* kChest = R"([
  {"type": "AnimationClip", "name": "chest_open", "length": 0.75,
   "events": [{"time": 0.5, "function": "DropResources", "int": 2}, {"time": 0.1, "function": "Creak"},
              {"time": 9, "function": "Late"}, {"time": 0.2}]},
  {"type": "AnimationClip", "name": "chest_idle", "length": 2, "loop": true},
  {"type": "AnimatorController", "name": "Chest",
   "parameters": [{"name": "Open", "type": "trigger"}, {"name": "IsOpen", "type": "bool", "default": true},
                  {"name": "Speed", "type": "float", "default": 1.5}, {"name": "Odd", "type": "vector"}],
   "layers": [{"name": "Base", "defaultState": "Idle",
     "states": [{"name": "Shake", "clip": "chest_idle"}, {"name": "Idle", "clip": "chest_idle"},
                {"name": "Open", "clip": "chest_open", "speed": 2}, {"name": "Ghost", "clip": "missing"}],
     "transitions": [{"from": "Idle", "to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]},
                     {"to": "Shake", "conditions": [{"parameter": "Nope"}]},
                     {"from": "Open", "to": "Nowhere", "exitTime": 1},
                     {"from": "Open", "to": "Idle", "conditions": [{"parameter": "IsOpen", "mode": "sideways"}]}]}]}
])";

TEST_F(AnimatorAssetTest, ControllerAndClipsLoadFromDataAndResolveByName) {
    ASSERT_EQ(AssetDatabase::LoadText(kChest, "chest.json"), 3);
    // Has to run before the lookups: the states name their clips, and the checks below expect
    // those names to be resolved to pointers.
    AssetDatabase::FinishLoading();
    auto* ctl = AssetDatabase::Get<AnimatorController>("Chest");
    auto* open = AssetDatabase::Get<AnimationClip>("chest_open");
    ASSERT_TRUE(ctl && open);

    EXPECT_FLOAT_EQ(open->length(), 0.75f);
    ASSERT_EQ(open->events().size(), 3u) << "the event without a function is dropped";
    EXPECT_EQ(open->events()[0].functionName, "Creak") << "events are sorted by time";
    EXPECT_EQ(open->events()[1].intParameter, 2);
    EXPECT_FLOAT_EQ(open->events()[2].time, 0.75f) << "clamped into the clip";

    // Four are listed; "Odd" is dropped because its type is unknown.
    ASSERT_EQ(ctl->parameters().size(), 3u);
    const AnimatorLayer& base = ctl->layers().at(0);
    // The default is kept as an index. "Idle" is listed second, so simply taking the first state
    // would give "Shake".
    EXPECT_EQ(base.states[size_t(base.defaultState)].name, "Idle");
    EXPECT_EQ(base.states[2].clip, open);
    EXPECT_FLOAT_EQ(base.states[2].speed, 2.0f);
    // Only Idle to Open survives. The others name the parameter "Nope", the state "Nowhere" and
    // the mode "sideways".
    EXPECT_EQ(base.transitions.size(), 1u) << "transitions naming unknown things are dropped";

    for (const char* complaint : {"unknown value \"vector\"", "names no clip \"missing\"", "no parameter \"Nope\"",
                                  "no state \"Nowhere\"", "unknown value \"sideways\"", "an event needs a function"})
        EXPECT_TRUE(Log::Contains(complaint, LogLevel::Error)) << complaint;

    Animator* a = GameObject::Create("chest")->AddComponent<Animator>();
    a->SetController(ctl);
    EXPECT_TRUE(a->GetBool("IsOpen"));
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    a->SetTrigger("Open");
    // This step only takes the transition. Its own time isn't added to the new state, or the
    // position checked below would be off.
    a->Advance(0.01f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    a->Advance(0.25f);  // state speed 2: half a second into the clip
    // 0.25 seconds at speed 2 are 0.5 seconds of a 0.75 second clip, about 0.667.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f / 0.75f, 1e-5f);
}

}  // namespace
