/*
 * Spawns floating texts by case name and steps frames to check how they move, scale, fade and go
 * back to their pool. A test adds its cases first, then calls Init, which makes a pool for each
 * valid one; a spawn takes a copy from that pool and activates it, and the end of its animation
 * switches it off again. Templates have a local scale of 0.5, so expected scales are 0.5 times the
 * factors of the kind and the spawn. Times are counted at 60 frames per second.
 */
#include <string>
#include <vector>

#include "../ui/UiFixture.hpp"
#include "engine/core/Random.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/floatingtext/FloatingTextBehavior.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/floatingtext/FloatingTextHitBehaviour.hpp"
#include "framework/floatingtext/FloatingTextUpgradesBehaviour.hpp"
#include "framework/floatingtext/FollowingTextBehavior.hpp"
#include "framework/pool/PoolManager.hpp"

using namespace Corvane;
using engine::Color;
using engine::GameObject;
using engine::Log;
using engine::Quaternion;
using engine::Vector3;
using namespace engine::ui;

namespace {

constexpr Quaternion kNoTurn(1, 0, 0, 0);

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A world-space text object at local scale 0.5 carrying kind T, set up by `configure`.
template <class T>
engine::ObjectTemplate Kind(const std::string& name, std::function<void(T&)> configure = {}) {
    // The lambda captures by value because the template is called long after Kind has returned,
    // once for each copy the pool needs.
    return {name, [=](engine::Transform* parent) {
                GameObject* go = CreateUIObject(name, parent);
                go->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
                // A scale other than 1 shows whether a kind multiplies the template's own scale or
                // overwrites it.
                go->transform()->SetLocalScale(Vector3(0.5f));
                auto* label = CreateUIObject("Text", go->transform())->AddComponent<Text>();
                T* kind = go->AddComponent<T>();
                kind->textRef = label;
                // Some kinds have a second text field. The check is made at compile time, so kinds
                // without that field still build.
                if constexpr (requires { kind->floatingText; }) kind->floatingText = label;
                // Runs last, so it can override anything set above and add children to the
                // finished object.
                if (configure) configure(*kind);
                return go;
            }};
}

// Provides a controller that has no cases and is not yet initialised, because tests must add their
// cases before Init reads them.
struct FloatingTextTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        controller = GameObject::Create("Floating Texts")->AddComponent<FloatingTextController>();
    }
    void Add(std::string name, engine::ObjectTemplate tmpl) {
        controller->floatingTextCases.emplace_back(std::move(name), std::move(tmpl));
    }
    // Relies on the child name "Text" that Kind gives the label.
    static Text* Label(FloatingTextBaseBehavior* b) { return b->transform()->Find("Text")->GetComponent<Text>(); }
    FloatingTextController* controller = nullptr;
};

TEST_F(FloatingTextTest, InitKeepsOneCaseForEachValidName) {
    // Of these four cases only the first survives: the second has no name, the third carries no
    // floating text behaviour, and the fourth repeats a name already taken.
    Add("Hit", Kind<FloatingTextHitBehaviour>("HitText"));
    Add("", Kind<FloatingTextHitBehaviour>("Nameless"));
    Add("Plain", {"Plain", [](engine::Transform* p) { return GameObject::Create("Plain", p); }});
    Add("Hit", Kind<FloatingTextBehavior>("OtherHit"));
    controller->Init();

    EXPECT_TRUE(
        Log::Contains("[Floating Text]: Floating Text initialization failed. A unique name (ID) must be "
                      "provided. Please ensure the 'name' field is not empty before proceeding.",
                      engine::LogLevel::Error));
    EXPECT_TRUE(
        Log::Contains("Floating Text (Plain) initialization failed. No Floating Text Behavior linked. Please "
                      "assign a valid Floating Text Behavior before proceeding.",
                      engine::LogLevel::Error));
    EXPECT_TRUE(Log::Contains("Floating Text (Hit) initialization failed. Another case has the same name"));
    // Pools go by the template's name, not the case's: case Hit lives in pool HitText. The missing
    // OtherHit pool shows that the duplicate was dropped before a pool was made for it.
    EXPECT_TRUE(PoolManager::HasPool("HitText"));
    EXPECT_FALSE(PoolManager::HasPool("OtherHit"));
    EXPECT_EQ(FloatingTextController::floatingTextController(), controller);

    auto* hit = FloatingTextController::SpawnFloatingText("Hit", "12", {1, 2, 3});
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(dynamic_cast<FloatingTextHitBehaviour*>(hit), nullptr);
    EXPECT_EQ(hit->gameObject()->name(), "HitText e0");

    // Cleared so that the empty log at the end proves that spawning an unknown or rejected name
    // returns null without a message, by string as well as by hash.
    Log::Clear();
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Heal", "5", {0, 0, 0}), nullptr);
    EXPECT_EQ(FloatingTextController::SpawnFloatingText(NameHash("Plain"), {0, 0, 0}), nullptr);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(FloatingTextTest, TheGameHitTextStartsAtTheSquareOfItsScaleAndSettles) {
    Add("Hit", Kind<FloatingTextHitBehaviour>("HitText", [](FloatingTextHitBehaviour& k) {
            k.scale = 2.0f;
            k.delay = 0.1f;
            k.time = 0.2f;
            k.scaleTime = 0.2f;
            k.disableDelay = 0.3f;
        }));
    controller->Init();
    auto* hit = FloatingTextController::SpawnFloatingText("Hit", "-35", {4, 1, 2}, kNoTurn, 1.5f, Color::red());
    GameObject* go = hit->gameObject();
    EXPECT_EQ(Label(hit)->text(), "-35");
    EXPECT_EQ(Label(hit)->color, Color::white());  // this kind keeps its own colour
    // The spawn's 1.5 is multiplied by the kind's 2.0 twice: 1.5 * 2 * 2 = 6, on top of the
    // template's 0.5.
    ExpectNear(go->transform()->localScale(), Vector3(0.5f * 6.0f));
    ExpectNear(go->transform()->position(), {4, 1, 2});
    // Euler angles are read from 0 to 360, so a lean of -18 comes back as 342 and is folded to -18
    // before its size is compared. The side is random, the 18 degrees are not.
    const float lean = go->transform()->localEulerAngles().z;
    EXPECT_NEAR(std::abs(lean > 180 ? lean - 360 : lean), 18.0f, 1e-3);
    EXPECT_NEAR(go->transform()->localEulerAngles().x, 70.0f, 1e-3);

    Frames(20);  // 0.33 s: delay and both tweens are over
    ExpectNear(go->transform()->localScale(), Vector3(0.5f));
    ExpectNear(go->transform()->localEulerAngles(), {70, 0, 0});
    EXPECT_TRUE(go->activeSelf());
    // The tilt ends at 0.1 + 0.2 = 0.3 s and the disable delay adds 0.3 s. Forty frames are 0.67
    // s, just past that.
    Frames(20);
    EXPECT_FALSE(go->activeSelf());  // back in the pool
    // Getting the same object again proves that the copy is free for reuse and not merely hidden.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Hit", "1", {0, 0, 0})->gameObject(), go);
}

TEST_F(FloatingTextTest, TheHitTextLeansBackUprightTheShortWayFromEitherSide) {
    Add("Hit", Kind<FloatingTextHitBehaviour>("HitText", [](FloatingTextHitBehaviour& k) {
            k.time = 0.5f;
            // Keeps the texts active after the tilt, so their final rotation can still be
            // measured.
            k.disableDelay = 1.0f;
        }));
    controller->Init();
    // A fixed seed makes the choice of sides repeatable. Eight texts must include both, which is
    // asserted below before the loop relies on it.
    engine::Random::InitState(7);
    const Quaternion upright = engine::math::Euler(70, 0, 0);
    std::vector<engine::Transform*> texts;
    bool leftSeen = false, rightSeen = false;
    for (int i = 0; i < 8; ++i) {
        engine::Transform* t = FloatingTextController::SpawnFloatingText("Hit", "1", {0, 0, 0})->transform();
        const float lean = t->localEulerAngles().z;
        (lean > 180 ? leftSeen : rightSeen) = true;
        texts.push_back(t);
    }
    ASSERT_TRUE(leftSeen && rightSeen);
    for (int frame = 0; frame < 35; ++frame) {
        Frames(1);
        // The distance from upright may never exceed the starting 18 degrees. A lean of -18 is
        // stored as 342, and turning that down to 0 as a plain number would swing the text through
        // a whole circle and break this limit.
        for (engine::Transform* t : texts)
            ASSERT_LE(engine::math::Angle(t->localRotation(), upright), 18.0f + 1e-2f) << "frame " << frame;
    }
    for (engine::Transform* t : texts) EXPECT_LE(engine::math::Angle(t->localRotation(), upright), 1e-2f);
}

TEST_F(FloatingTextTest, ANewHitOnTheSameCopyStartsFromScratch) {
    Add("Hit", Kind<FloatingTextHitBehaviour>("HitText", [](FloatingTextHitBehaviour& k) {
            k.delay = 0.5f;
            k.time = 0.5f;
            k.disableDelay = 0.0f;
        }));
    controller->Init();
    auto* hit = FloatingTextController::SpawnFloatingText("Hit", "1", {0, 0, 0});
    Frames(45);  // the first activation tilts back from 0.5 s to 1.0 s
    // Activated again at 0.75 s, in the middle of the first tilt. The new run waits 0.5 s and
    // tilts for 0.5 s, so it ends at 1.75 s.
    hit->Activate("2", 1.0f, Color::white());
    Frames(30);  // 1.25 s: the first one would have ended now
    EXPECT_TRUE(hit->gameObject()->activeSelf());
    // 110 frames in all are 1.83 s, past the end of the second run.
    Frames(35);
    EXPECT_FALSE(hit->gameObject()->activeSelf());
}

TEST_F(FloatingTextTest, TheFrameworkHitTextColoursScalesOnceAndReportsTheEnd) {
    // This class differs from FloatingTextHitBehaviour by one letter in its name but behaves
    // differently: it takes the spawn's colour and applies its scale only once.
    Add("PlayerHit", Kind<FloatingTextHitBehavior>("PlayerHitText", [](FloatingTextHitBehavior& k) {
            k.startScale = 2.0f;
            k.time = 0.1f;
            k.scaleTime = 0.1f;
        }));
    controller->Init();
    auto* hit = FloatingTextController::SpawnFloatingText("PlayerHit", "-7", {0, 0, 0}, kNoTurn, 1.5f, Color::red());
    int completed = 0;
    hit->OnAnimationCompleted = [&] {
        ++completed;
        // The text is already switched off when the callback runs, so a listener must not expect
        // it to be active.
        EXPECT_FALSE(hit->gameObject()->activeSelf());
    };
    EXPECT_EQ(Label(hit)->color, Color::red());
    // 1.5 from the spawn times the start scale of 2.0 gives 3.0, on the template's 0.5.
    ExpectNear(hit->transform()->localScale(), Vector3(0.5f * 3.0f));
    Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(FloatingTextTest, RisingTextsGrowDriftAndDisappear) {
    // Climbs to 1.5 at the middle and settles at 1, so a scale above the final one shows that the
    // curve is really followed.
    engine::AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}});
    Add("Exp", Kind<FloatingTextBehavior>("ExpText", [=](FloatingTextBehavior& k) {
            k.offset = {0, 2, 0};
            k.time = 1.0f;
            k.scaleTime = 0.5f;
            k.scaleAnimationCurve = overshoot;
        }));
    Add("Drift", Kind<FloatingTextFollowBehaviour>("DriftText", [](FloatingTextFollowBehaviour& k) {
            k.offset = {1, 0, 0};
            k.time = 0.5f;
        }));
    controller->Init();
    auto* exp = dynamic_cast<FloatingTextBehavior*>(
        FloatingTextController::SpawnFloatingText("Exp", "+10", {0, 1, 0}, kNoTurn, 2.0f, Color::green()));
    auto* drift = FloatingTextController::SpawnFloatingText("Drift", "x", {0, 0, 0});
    int completed = 0, halfWay = 0;
    exp->OnAnimationCompleted = [&] { ++completed; };
    exp->AddOnTimeReached(0.5f, [&] { ++halfWay; });
    EXPECT_EQ(Label(exp)->color, Color::green());
    // The curve starts at 0, so the text is invisible until the first frames have run.
    EXPECT_EQ(exp->transform()->localScale(), Vector3(0.0f));

    Frames(15);  // 0.25 s: half of the scale time, at the curve's peak
    EXPECT_NEAR(exp->transform()->localScale().x, 0.5f * 2.0f * 1.5f, 0.02f);
    // 31 frames are 0.52 s: past the halfway callback of Exp and past the whole 0.5 s life of
    // Drift.
    Frames(16);
    EXPECT_EQ(halfWay, 1);
    EXPECT_FALSE(drift->gameObject()->activeSelf());
    ExpectNear(drift->transform()->position(), {1, 0, 0});
    // 61 frames are 1.02 s, just past Exp's one second. It ends at its spawn point plus the
    // offset: 1 + 2 = 3 in height.
    Frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(exp->gameObject()->activeSelf());
    ExpectNear(exp->transform()->position(), {0, 3, 0});
}

TEST_F(FloatingTextTest, UpgradeTextsFadeRiseAndCanBePinnedToATarget) {
    // Gives the kind an inner container. The rise and the fade act on that container, which leaves
    // the root free to follow a target.
    auto upgrades = [](FloatingTextUpgradesBehaviour& k) {
        GameObject* box = CreateUIObject("Container", k.transform());
        k.containerTransform = box->transform();
        k.containerCanvasGroup = box->AddComponent<CanvasGroup>();
        k.iconImage = CreateUIObject("Icon", box->transform())->AddComponent<Image>();
        k.offset = {0, 50, 0};
        k.time = 0.5f;
        k.fadeTime = 0.5f;
    };
    Add("Upgrade", Kind<FloatingTextUpgradesBehaviour>("UpgradeText", upgrades));
    controller->Init();
    GameObject* player = GameObject::Create("Player");
    auto* text = dynamic_cast<FloatingTextUpgradesBehaviour*>(
        FloatingTextController::SpawnFloatingText("Upgrade", "+1", {0, 0, 0}));
    text->SetIconAndColor(nullptr, Color::yellow());
    text->FixToTarget(player->transform(), {0, 2, 0});
    EXPECT_FLOAT_EQ(text->containerCanvasGroup->alpha, 1.0f);
    EXPECT_EQ(text->iconImage->color, Color::yellow());

    // Moved after the text was pinned, so the position below can only come from following: (3, 0,
    // 0) plus the offset (0, 2, 0).
    player->transform()->SetPosition({3, 0, 0});
    Frames(15);
    ExpectNear(text->transform()->position(), {3, 2, 0});
    // A quarter of a second into a half-second fade leaves half of the alpha.
    EXPECT_NEAR(text->containerCanvasGroup->alpha, 0.5f, 0.02f);
    Frames(16);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // The rise is measured in the container's local position and is not mixed with the target's
    // movement.
    ExpectNear(text->containerTransform->localPosition(), {0, 50, 0});
}

TEST_F(FloatingTextTest, AFollowingTextSitsOverItsObjectWhileItLives) {
    GameObject* enemy = GameObject::Create("Enemy");
    GameObject* label = CreateUIObject("Health");
    label->transform()->SetLocalScale(Vector3(2.0f));
    // This component is activated directly on a scene object and needs neither a case nor a pool.
    auto* follow = label->AddComponent<FollowingTextBehavior>();
    follow->scaleTime = 0.5f;
    follow->Activate(enemy->transform(), {0, 3, 0});
    EXPECT_EQ(label->transform()->localScale(), Vector3(0.0f));
    enemy->transform()->SetPosition({1, 0, 1});
    Frames(31);
    ExpectNear(label->transform()->position(), {1, 3, 1});
    // It grows from zero to the label's own scale of 2, not to 1. 31 frames just pass the 0.5 s
    // scale time.
    ExpectNear(label->transform()->localScale(), Vector3(2.0f));

    // Unload lets go of the target, so the label stays where it was when the enemy moves on.
    follow->Unload();
    enemy->transform()->SetPosition({9, 0, 9});
    Frames(1);
    ExpectNear(label->transform()->position(), {1, 3, 1});
}

TEST_F(FloatingTextTest, UnloadReturnsEveryCopyAndTheControllerTakesItsPoolsAlong) {
    // The long delay keeps both texts active, so only Unload can be what switches them off.
    Add("Hit", Kind<FloatingTextHitBehaviour>("HitText", [](FloatingTextHitBehaviour& k) { k.delay = 5; }));
    controller->Init();
    auto* a = FloatingTextController::SpawnFloatingText("Hit", "1", {0, 0, 0});
    auto* b = FloatingTextController::SpawnFloatingText("Hit", "2", {0, 0, 0});
    EXPECT_NE(a, b);
    FloatingTextController::Unload();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());

    // The reference turns false once the object is destroyed, whereas the plain pointer would be
    // left dangling and could not be tested.
    engine::Ref<GameObject> copy(a->gameObject());
    engine::Destroy(controller->gameObject());
    Frames(2);  // the controller goes at the end of one frame, the copies it destroys at the end of the next
    EXPECT_FALSE(copy);
    EXPECT_FALSE(PoolManager::HasPool("HitText"));
    // With the controller gone, a late spawn has to give null and not reach into its old cases.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Hit", "3", {0, 0, 0}), nullptr);
}

}  // namespace
