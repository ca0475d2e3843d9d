/*
 * Spawns floating clouds on a real canvas and follows them from registration through flight,
 * collection and reuse to teardown. The fixture builds a start and a target rect under one HUD
 * object and swaps the sound player for a recorder, so sounds are checked as text. Cases reach the
 * cloud system through the controller's Init and InitPages or through a direct RegisterCase, and a
 * spawn needs its case registered first. Time moves by whole frames at 60 per second, which turns
 * durations into frame counts.
 */
#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/pool/PoolManager.hpp"
#include "framework/ui/FloatingCloud.hpp"
#include "framework/ui/UIController.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::Vector2;
using engine::Vector3;
using namespace engine::ui;

namespace {

struct CloudTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        root = CanvasRoot();
        hud = CreateUIObject("HUD", root->transform());
        start = RectOf(CreateUIObject("Chest", hud->transform()));
        start->SetAnchoredPosition({-200, -100});
        target = RectOf(CreateUIObject("Coins", hud->transform()));
        target->SetAnchoredPosition({300, 250});
        appear = engine::AudioClip::Create("coinAppear", 1, 8000, {0.0f});
        collect = engine::AudioClip::Create("coinPickUp", 1, 8000, {0.0f});
        // Each played clip becomes one string, with volume and pitch cut to four characters: a
        // pitch of 0.91 prints as 0.910000 and is stored as "0.91". The cut does not round, so a
        // pitch just below a step would show up as the step before it.
        FloatingCloud::SetSoundPlayer([this](const engine::AudioClipPtr& clip, float volume, float pitch) {
            sounds.push_back(clip->name() + " " + std::to_string(volume).substr(0, 4) + " " +
                             std::to_string(pitch).substr(0, 4));
        });
        // Left uninitialised here, because the tests hand over their cloud cases before they call
        // Init.
        controller = root->AddComponent<UIController>();
    }
    // Reads the two clips made in SetUp, so it must not run before them.
    FloatingCloudSettings Coins() {
        FloatingCloudSettings s;
        s.name = "Coins";
        s.sprite = engine::ui::Sprite::Create("coin", {64, 64});
        s.appearAudioClip = appear;
        s.collectAudioClip = collect;
        return s;
    }
    // The flying elements hang under this object, which a spawn creates in the HUD. Null means
    // that no cloud has made one or that it has been destroyed again.
    GameObject* FakeTarget() const {
        engine::Transform* t = hud->transform()->Find("Fake Target");
        return t ? t->gameObject() : nullptr;
    }
    GameObject* root = nullptr;
    GameObject* hud = nullptr;
    RectTransform* start = nullptr;
    RectTransform* target = nullptr;
    UIController* controller = nullptr;
    engine::AudioClipPtr appear, collect;
    std::vector<std::string> sounds;
};

TEST_F(CloudTest, ElementsBurstOutFlyIntoTheTargetAndGoBackToThePool) {
    // The cases must be supplied before the controller starts, since the registration is checked
    // right after InitPages.
    FloatingCloud::SetCurrencyCases([this] { return std::vector<FloatingCloudSettings>{Coins()}; });
    controller->Init();
    controller->InitPages();
    ASSERT_TRUE(FloatingCloud::IsRegistered("Coins"));
    EXPECT_TRUE(PoolManager::HasPool("FloatingCloud_Coins"));

    engine::Time::SetTimeScale(0);  // the cloud flies while the game is paused
    int hits = 0;
    // The callback belongs to the cloud as a whole: four elements arrive, yet hits ends at 1.
    FloatingCloud::SpawnCurrency("Coins", start, target, 4, [&] { ++hits; });
    GameObject* fake = FakeTarget();
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(fake->transform()->position(), target->position());
    ASSERT_EQ(fake->transform()->childCount(), 4);
    GameObject* element = fake->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(element->name(), "FloatingCloud_Coins e0");
    EXPECT_EQ(RectOf(element)->sizeDelta(), Vector2(100, 100));
    EXPECT_EQ(element->transform()->position(), start->position());
    EXPECT_EQ(sounds, (std::vector<std::string>{"coinAppear 1.00 1.00"}));

    Frames(40);  // scattered within the radius around the start
    EXPECT_LE(glm::distance(element->transform()->position(), start->position()), 200.0f + 1e-3f);
    EXPECT_EQ(hits, 0);
    Frames(45);  // 1.42 s: at most 0.8 + 0.1 + 0.5 s
    EXPECT_EQ(hits, 1);
    // The pitch climbs by 0.01 with each collected element, from 0.90 for the first to 0.93 for
    // the fourth, while the appear sound plays once for the whole cloud.
    EXPECT_EQ(sounds, (std::vector<std::string>{"coinAppear 1.00 1.00", "coinPickUp 1.00 0.90", "coinPickUp 1.00 0.91",
                                                "coinPickUp 1.00 0.92", "coinPickUp 1.00 0.93"}));
    EXPECT_FALSE(element->activeSelf());
    EXPECT_EQ(element->transform()->parent(), nullptr);
    EXPECT_EQ(FloatingCloud::ActiveCount(), 0u);
    Frames(20);  // the last pop (0.25 s) plays out
    EXPECT_EQ(FakeTarget(), nullptr);  // the stand-in went with the animation
    EXPECT_EQ(target->localScale(), Vector3(1.0f));

    // The next cloud reuses the elements.
    FloatingCloud::SpawnCurrency(NameHash("Coins"), start, target, 2);
    // Spawning by hash finds the same case as spawning by name, and the first element is the very
    // object used before, not a new copy.
    EXPECT_EQ(FakeTarget()->transform()->GetChild(0)->gameObject(), element);
}

TEST_F(CloudTest, UnknownAndDuplicateCasesAreLogged) {
    controller->Init();
    controller->InitPages();
    // An unknown name is reported by its hash and leaves nothing behind in the HUD.
    FloatingCloud::SpawnCurrency("Gems", start, target, 3);
    EXPECT_TRUE(Log::Contains("Cloud with hash " + std::to_string(NameHash("Gems")) + " isn't registered!",
                              engine::LogLevel::Error));
    EXPECT_EQ(FakeTarget(), nullptr);

    // The first call registers the case and the second is refused with a message, hence a count of
    // exactly one.
    FloatingCloud::RegisterCase(Coins());
    FloatingCloud::RegisterCase(Coins());
    EXPECT_EQ(Log::Count("Cloud Coins already registered!"), 1);
}

TEST_F(CloudTest, TheControllerClearsRunningCloudsAndItsCasesWhenItGoes) {
    FloatingCloud::Data data;
    data.name = "Stars";
    data.prefab = {"Star", [](engine::Transform* parent) {
                       GameObject* go = CreateUIObject("Star", parent);
                       go->AddComponent<Image>();
                       return go;
                   }};
    // The controller's own list is a second way to supply cases, here with a prefab in place of a
    // sprite. It is filled before Init for the same reason as above.
    controller->currencyCloud.floatingCloudCases.push_back(data);
    controller->Init();
    controller->InitPages();
    bool hit = false;
    FloatingCloud::SpawnCurrency("Stars", start, target, 3, [&] { hit = true; });
    Frames(10);
    // A Ref turns false once its object is destroyed, so it can still be tested after the pool is
    // gone, where a raw pointer would dangle.
    engine::Ref<GameObject> element(FakeTarget()->transform()->GetChild(0)->gameObject());

    // Stops the cloud in mid flight: the elements go back to the pool at once and the callback is
    // dropped. The 120 frames that follow are 2 s, longer than a whole flight, so a callback that
    // survived would show.
    FloatingCloud::Unload();
    EXPECT_FALSE(element->activeSelf());
    EXPECT_EQ(FloatingCloud::ActiveCount(), 0u);
    Frames(120);
    EXPECT_FALSE(hit);
    EXPECT_EQ(FakeTarget(), nullptr);
    EXPECT_FALSE(Log::Contains("[Pool]: A pooled object"));

    engine::Destroy(root);
    // Destroy is deferred, so frames must pass before the controller's cleanup can be seen.
    Frames(2);
    EXPECT_FALSE(FloatingCloud::IsRegistered("Stars"));
    EXPECT_FALSE(PoolManager::HasPool("FloatingCloud_Stars"));
    EXPECT_FALSE(element);
}

}  // namespace
