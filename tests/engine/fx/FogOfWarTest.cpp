#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/fx/FogOfWar.hpp"

using namespace engine;

namespace {

// Like the game's own reacting hider: records what it is told.
class Recorder : public FogHider {
public:
    void OnHide() override {
        calls.push_back("hide");
        FogHider::OnHide();
    }
    void OnReveal() override {
        calls.push_back("reveal");
        FogHider::OnReveal();
    }
    std::vector<std::string> calls;
};

using V = std::vector<std::string>;

struct FogOfWarTest : EngineTest {
    FogRevealer* player = nullptr;
    Recorder* crate = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        player = GameObject::Create("player")->AddComponent<FogRevealer>();
        player->radius = 5.0f;
        GameObject* c = GameObject::Create("crate");
        c->transform()->SetPosition({20, 0, 0});
        crate = c->AddComponent<Recorder>();
    }
    void MovePlayer(float x, float y = 0) { player->transform()->SetPosition({x, y, 0}); }
};

TEST_F(FogOfWarTest, HiderIsToldItsFirstStateAndThenOnlyChanges) {
    EXPECT_FALSE(crate->isKnown());
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"hide"}));
    Loop::RunFrames(3);
    EXPECT_EQ(crate->calls.size(), 1u);
    MovePlayer(16);
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"hide", "reveal"}));
    EXPECT_TRUE(crate->isRevealed());
    MovePlayer(14);
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"hide", "reveal", "hide"}));
}

TEST_F(FogOfWarTest, DistanceIsMeasuredOnTheGroundUpToTheRadius) {
    struct Case {
        Vector3 player;
        bool revealed;
    };
    const Case cases[] = {{{15, 0, 0}, true}, {{15, 30, 0}, true}, {{20, 0, 5}, true},
                          {{14.99f, 0, 0}, false}, {{23, 0, 4.1f}, false}};
    for (const Case& k : cases) {
        player->transform()->SetPosition(k.player);
        EXPECT_EQ(FogOfWar::IsRevealed({20, 0, 0}), k.revealed) << k.player.x << "," << k.player.y << "," << k.player.z;
    }
}

TEST_F(FogOfWarTest, AnyRevealerUncoversAndSwitchingOneOffCoversAgain) {
    FogRevealer* flare = GameObject::Create("flare")->AddComponent<FogRevealer>();
    flare->transform()->SetPosition({21, 0, 0});
    flare->radius = 2;
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"reveal"}));
    EXPECT_EQ(FogOfWar::Revealers().size(), 2u);
    flare->SetEnabled(false);
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"reveal", "hide"}));
    flare->SetEnabled(true);
    Loop::Frame();
    Destroy(flare->gameObject());
    Loop::RunFrames(2);
    EXPECT_EQ(crate->calls, (V{"reveal", "hide", "reveal", "hide"}));
}

TEST_F(FogOfWarTest, ReEnabledHiderLearnsItsStateAgain) {
    Loop::Frame();
    crate->gameObject()->SetActive(false);
    MovePlayer(18);
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"hide"})) << "an inactive hider hears nothing";
    crate->gameObject()->SetActive(true);
    Loop::Frame();
    EXPECT_EQ(crate->calls, (V{"hide", "reveal"}));
}

TEST_F(FogOfWarTest, PlainHiderRaisesItsEvents) {
    FogHider* bush = GameObject::Create("bush")->AddComponent<FogHider>();
    int hidden = 0, revealed = 0;
    bush->hidden.Add([&] { ++hidden; });
    bush->revealed.Add([&] { ++revealed; });
    Loop::Frame();
    MovePlayer(30);
    Loop::Frame();
    EXPECT_EQ(revealed, 1);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
