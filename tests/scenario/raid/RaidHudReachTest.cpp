// The raid HUD's buttons as a thumb meets them: on a phone held upright and on its side, a tap on the
// middle of each button reaches that button and nothing drawn over it.
#include <string>
#include <thread>
#include <vector>

#include "GameRun.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "raid/controllers/GameController.hpp"

namespace {

constexpr int kTownScene = 2;

struct Screen {
    int width, height;
};

class RaidHudReach : public GameRun, public ::testing::WithParamInterface<Screen> {};

// A raycast may hit a child graphic of the button, so the walk goes from the hit object up through
// its parents until it meets the button. A null hit skips the loop and counts as a miss.
bool Within(const engine::GameObject* hit, const engine::GameObject* button) {
    for (const engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == button) return true;
    return false;
}

TEST_P(RaidHudReach, ATapOnTheMiddleOfEachButtonReachesIt) {
    // The size is set before the scene is entered, so the raid comes up at the size under test.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    StoreRaidLaunch(0, 0, 900);
    Enter(kTownScene);
    ASSERT_TRUE(RunUntilTheRaidIsActive());
    engine::Loop::RunFrames(120);  // the arrival frame over the HUD goes
    // The finder shows this one only beside a container or a door.
    const std::string interaction = "Raid Canvas/UIGame/SearchHud/InteractionButton";
    // The children are searched by hand and the button switched on by name, so the later lookup by
    // path finds it active although the player stands beside nothing.
    engine::GameObject* finderButton = engine::ui::RectTransformUtility::FindByPath("Raid Canvas/UIGame/SearchHud");
    ASSERT_NE(finderButton, nullptr);
    for (int i = 0; i < finderButton->transform()->childCount(); ++i)
        if (engine::GameObject* child = finderButton->transform()->GetChild(i)->gameObject();
            child->name() == "InteractionButton")
            child->SetActive(true);
    // The button gets a frame as an active object before its centre is computed and the raycast is
    // made.
    engine::Loop::RunFrames(1);

    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    for (const std::string& path :
         {interaction, std::string("Raid Canvas/UIGame/GameFunctionUI/QuitButton"),
          std::string("Raid Canvas/UIGame/GameFunctionUI/BackpackButton"),
          std::string("Raid Canvas/UIGame/GameFunctionUI/WeaponSelectButton 1"),
          std::string("Raid Canvas/UIGame/GameFunctionUI/WeaponSelectButton 2"),
          std::string("Raid Canvas/UIGame/GameFunctionUI/MedicineSelectButton"),
          std::string("Raid Canvas/UIGame/GameFunctionUI/ReloadButton"),
          std::string("Raid Canvas/UIGame/GameFunctionUI/MiniMap")}) {
        engine::GameObject* button = engine::ui::RectTransformUtility::FindByPath(path);
        ASSERT_NE(button, nullptr) << path;
        const auto centre = engine::ui::RectTransformUtility::ScreenCenterOf(button);
        ASSERT_TRUE(centre) << path;
        const std::vector<engine::ui::RaycastResult> hits = events->RaycastAll(*centre);
        // This has to stop the test, since front() below needs at least one hit.
        ASSERT_FALSE(hits.empty()) << path;
        // Only the first hit counts, as it is the one a tap lands on. A button found further down
        // the list has something drawn over it, and the message names that object.
        EXPECT_TRUE(Within(hits.front().gameObject.get(), button))
            << path << " lies under " << hits.front().gameObject->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Phone, RaidHudReach, ::testing::Values(Screen{720, 1280}, Screen{1280, 720}),
                         [](const auto& info) {
                             // 720 by 1280 is narrower than high and becomes "Upright"; 1280 by
                             // 720 becomes "OnItsSide". Test names must be unique, so a third size
                             // needs a name of its own here.
                             return info.param.width < info.param.height ? std::string("Upright")
                                                                         : std::string("OnItsSide");
                         });

}  // namespace
