/*
 * Checks that a SkyController puts its look into the static Lighting state and onto its sun, that
 * ambient light is derived from that sky on request, and that Light::Active lists the enabled
 * lights. The fixture builds two skies sharing one sun, with night switched off, so a test changes
 * the scene by activating a sky or calling UpdateSkyProperties on it. The last test covers how
 * Loop::Reset returns this shared state to its defaults.
 */
#include "EngineTest.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/SkyController.hpp"

using namespace engine;

namespace {

// A camp-like set-up: a sun, a day and a night sky on their own objects, and a bonfire.
struct LightingTest : EngineTest {
    Light* sun = nullptr;
    Light* bonfire = nullptr;
    SkyController* day = nullptr;
    SkyController* night = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        sun = GameObject::Create("sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        bonfire = GameObject::Create("bonfire")->AddComponent<Light>();
        bonfire->color = Color(1, 0.6f, 0.3f);
        {
            BuildScope scope;  // the looks are set before the controllers wake
            day = GameObject::Create("day sky")->AddComponent<SkyController>();
            day->look.top = Color(0.2f, 0.4f, 1.0f);
            day->look.horizon = Color(0.6f, 0.8f, 1.0f);
            day->look.ground = Color(0.4f, 0.4f, 0.4f);
            day->look.sunIntensity = 1.2f;
            day->sun = sun;
            night = GameObject::Create("night sky")->AddComponent<SkyController>();
            night->look.top = Color(0.0f, 0.0f, 0.1f);
            night->look.horizon = Color(0.05f, 0.05f, 0.2f);
            night->look.ground = Color(0.02f, 0.02f, 0.02f);
            night->look.sunColor = Color(0.6f, 0.7f, 1.0f);
            night->look.sunIntensity = 0.1f;
            night->look.sunEulerAngles = {20, 160, 0};
            night->look.ambientIntensity = 0.5f;
            night->sun = sun;
            // Switched off inside the scope, before it wakes, so the day look is in force when a
            // test starts.
            night->gameObject()->SetActive(false);
        }
    }
};

TEST_F(LightingTest, ActiveSkyIsShownAndDrivesTheSun) {
    EXPECT_EQ(Lighting::sky(), day->look);
    EXPECT_FLOAT_EQ(sun->intensity, 1.2f);

    night->gameObject()->SetActive(true);
    day->gameObject()->SetActive(false);
    night->UpdateSkyProperties();
    EXPECT_EQ(Lighting::sky(), night->look);
    EXPECT_EQ(sun->color, night->look.sunColor);
    EXPECT_FLOAT_EQ(sun->intensity, 0.1f);
    // Compares by the angle between the rotations, because different Euler angles can stand for
    // the same rotation.
    EXPECT_NEAR(math::Angle(sun->transform()->rotation(), math::Euler(20, 160, 0)), 0.0f, 0.01f);
}

TEST_F(LightingTest, AmbientFollowsTheSkyOnlyWhenRefreshed) {
    const Color before = Lighting::ambientColor();
    // The call works on the inactive night sky, yet the ambient colour keeps its old value until
    // the refresh.
    night->UpdateSkyProperties();
    EXPECT_EQ(Lighting::ambientColor(), before);
    Lighting::RefreshEnvironment();
    const Color nightAmbient = Lighting::ambientColor();
    // Ambient is a quarter top, half horizon and a quarter ground, times ambientIntensity: blue is
    // (0.025 + 0.1 + 0.005) * 0.5 = 0.065.
    EXPECT_NEAR(nightAmbient.b, (0.1f * 0.25f + 0.2f * 0.5f + 0.02f * 0.25f) * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(nightAmbient.a, 1.0f);
    day->UpdateSkyProperties();
    Lighting::RefreshEnvironment();
    EXPECT_GT(Lighting::ambientColor().b, nightAmbient.b * 4) << "day lights the camp far more";
    // Counts the two explicit refreshes; the sky updates add none.
    EXPECT_EQ(Lighting::refreshCount(), 2);
}

TEST_F(LightingTest, RendererSeesTheEnabledLightsWithTheirIntensity) {
    bonfire->intensity = 2.0f;
    EXPECT_EQ(Light::Active(), (std::vector<Light*>{sun, bonfire}));
    bonfire->gameObject()->SetActive(false);
    EXPECT_EQ(Light::Active(), (std::vector<Light*>{sun}));
    bonfire->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(Light::Active().back()->intensity, 2.0f);
}

TEST_F(LightingTest, ResetBringsBackTheDefaultEnvironment) {
    // Raises the refresh count first, so the zero after the reset shows a change.
    Lighting::RefreshEnvironment();
    Loop::Reset();
    EXPECT_EQ(Lighting::sky(), SkyLook{});
    EXPECT_EQ(Lighting::ambientColor(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Lighting::refreshCount(), 0);
    EXPECT_TRUE(Light::Active().empty());
}

}  // namespace
