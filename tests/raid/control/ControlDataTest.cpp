// The control data as it is loaded: values the controls cannot work with are refused with a log line.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "raid/control/ControlAssets.hpp"
#include "raid/control/GamepadData.hpp"
#include "raid/control/JoystickData.hpp"

// Feeds small JSON texts through the asset database and checks what the control data holds
// afterwards. The database is emptied before and after each test, and the sprite and control types
// are registered before anything is loaded. A text goes through LoadText and FinishLoading before
// its asset is fetched. The joystick test also clears the log before each load, so that a message
// belongs to the case at hand.
class ControlDataTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::ui::RegisterSpriteAssets();
        RegisterControlAssetTypes();
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    // The fields become the tail of one JSON object, so the string needs at least one key with its
    // value and no trailing comma. Clearing first lets every case reuse the name "Joystick"; use
    // the result for the current load only.
    static const JoystickData& LoadJoystick(const std::string& fields) {
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::LoadText(R"({"type": "JoystickData", "name": "Joystick", )" + fields + "}", "joystick.json");
        engine::AssetDatabase::FinishLoading();
        return *engine::AssetDatabase::Get<JoystickData>("Joystick");
    }
};

TEST_F(ControlDataTest, JoystickValuesOutsideTheirRangeAreRefused) {
    // A refused value must leave its field at the default, so a default-built object is the
    // yardstick and no default is repeated here.
    const JoystickData defaults;
    struct Case {
        const char* fields;
        const char* field;  // logged; empty: accepted
    };
    // Each case breaks one field. With [200, -1] one bad component is enough to refuse the pair,
    // and -0.1 and 1.5 lie on either side of the dead zone's range.
    for (const Case& c : std::vector<Case>{{R"("backgroundSize": [0, 0])", "backgroundSize"},
                                           {R"("backgroundSize": [200, -1])", "backgroundSize"},
                                           {R"("handleSize": [0, 50])", "handleSize"},
                                           {R"("areaSize": [0, 0])", "areaSize"},
                                           {R"("deadZone": -0.1)", "deadZone"},
                                           {R"("deadZone": 1.5)", "deadZone"}}) {
        SCOPED_TRACE(c.fields);
        engine::Log::Clear();
        const JoystickData& data = LoadJoystick(c.fields);
        EXPECT_TRUE(engine::Log::Contains(std::string("Joystick.") + c.field, engine::LogLevel::Error));
        EXPECT_EQ(data.backgroundSize, defaults.backgroundSize);
        EXPECT_EQ(data.handleSize, defaults.handleSize);
        EXPECT_EQ(data.areaSize, defaults.areaSize);
        EXPECT_EQ(data.deadZone, defaults.deadZone);
    }
    engine::Log::Clear();
    // A dead zone of exactly 1 is accepted, so the upper limit belongs to the range.
    const JoystickData& good = LoadJoystick(R"("backgroundSize": [300, 300], "deadZone": 1, "handleRange": 0.5)");
    EXPECT_EQ(engine::Log::Count("Joystick."), 0);
    EXPECT_EQ(good.backgroundSize, engine::Vector2(300, 300));
    EXPECT_EQ(good.deadZone, 1.0f);
    EXPECT_EQ(good.handleRange, 0.5f);
}

TEST_F(ControlDataTest, GamepadIconsAreFoundByButtonAndTheFirstOfTwinsWins) {
    engine::AssetDatabase::LoadText(R"({"assets": [
        {"type": "Sprite", "name": "a1", "shape": "circle"},
        {"type": "Sprite", "name": "a2", "shape": "circle"},
        {"type": "Sprite", "name": "rt", "shape": "circle"},
        {"type": "GamepadData", "name": "GamepadData", "data": [
            {"button": "A", "icon": "a1"}, {"button": "RT", "icon": "rt"}, {"button": "A", "icon": "a2"}]}]})",
                                    "gamepad.json");
    engine::AssetDatabase::FinishLoading();
    auto* data = engine::AssetDatabase::Get<GamepadData>("GamepadData");
    data->Init();
    EXPECT_EQ(data->GetButtonIcon(GamepadButtonType::A), engine::AssetDatabase::Get<engine::ui::Sprite>("a1"));
    EXPECT_EQ(data->GetButtonIcon(GamepadButtonType::RT), engine::AssetDatabase::Get<engine::ui::Sprite>("rt"));
    // A button that is not listed gives null, not some other icon.
    EXPECT_EQ(data->GetButtonIcon(GamepadButtonType::B), nullptr);
    EXPECT_TRUE(engine::Log::Contains("listed twice"));
}
