// The raid-end screen: a dark cover, the title that slides in from the top, and a framed box with the
// earnings line and the revive and exit buttons. The quit dialog: a dimmed screen with a framed box,
// its question and the confirm and cancel buttons. Both components stay on the always-active canvas
// object, so their real-time sequences run while their screens are hidden.
#include "raidend/RaidEndScreens.hpp"

#include "camp/CampStyle.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "raid/ui/game/ExitUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// Above the bag screen (20): an end may come while nothing else can be pressed.
constexpr int kEndCanvasOrder = 30;

void BuildGameOver(GameObject* canvas) {
    auto* screen = canvas->AddComponent<GameOverUI>();
    GameObject* root = ui::Stretch("GameOverUI", canvas->transform());
    screen->SelfCanvasGroup = root->AddComponent<engine::ui::CanvasGroup>();

    GameObject* background = ui::Stretch("Background", root->transform());
    ui::Panel(background, Color(0.03f, 0.03f, 0.04f, 0.86f), true);
    screen->BackgroundCanvasGroup = background->AddComponent<engine::ui::CanvasGroup>();

    // The title slides from above the top edge to below it.
    GameObject* title = ui::Rect("Title", root->transform(), {0.5f, 1.0f}, {0, 300}, {1200, 170});
    engine::ui::Text* text = ui::Label(title, "", 120);
    text->fontStyle = engine::ui::FontStyle::Bold;
    screen->Title = text;
    screen->TitleRectTransform = engine::ui::RectOf(title);

    GameObject* info = ui::Stretch("Info", root->transform());
    screen->InfoCanvasGroup = info->AddComponent<engine::ui::CanvasGroup>();
    GameObject* box = ui::Rect("Box", info->transform(), {0.5f, 0.5f}, {0, -80}, {820, 420});
    FramePanel(box);
    screen->Earnings = ui::RichLabel(ui::Rect("Earnings", box->transform(), {0.5f, 1.0f}, {0, -50}, {760, 110}), 64,
                                     TextAnchor::MiddleCenter, kHighlight);
    screen->ReviveButton = SmallButton("ReviveButton", box->transform(), {0.5f, 0.0f}, {-190, 50}, {340, 120},
                                       "看广告复活", kGood, 40);
    screen->ExitButton = SmallButton("ExitButton", box->transform(), {0.5f, 0.0f}, {190, 50}, {340, 120}, "返回营地",
                                     kAccent, 40);
    screen->撤离成功Audio = engine::ClipLibrary::Get("GameOverUI.撤离成功Audio");
    screen->撤离失败Audio = engine::ClipLibrary::Get("GameOverUI.撤离失败Audio");
    screen->成功Color = Color(0.4f, 0.9f, 0.5f, 1.0f);
    screen->失败Color = Color(0.95f, 0.3f, 0.25f, 1.0f);
    screen->复活Color = kHighlight;
}

ExitUI* BuildExit(GameObject* canvas) {
    auto* dialog = canvas->AddComponent<ExitUI>();
    GameObject* panel = nullptr;
    GameObject* root = Dialog("ExitUI", canvas->transform(), {860, 460}, panel);
    dialog->Farme = root;
    dialog->SelfCanvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    Transform* p = panel->transform();
    ui::Label(ui::Rect("Title", p, {0.5f, 1.0f}, {0, -40}, {760, 80}), "退出战局", 56)->fontStyle =
        engine::ui::FontStyle::Bold;
    ui::Label(ui::Rect("Text", p, {0.5f, 0.5f}, {0, 30}, {760, 120}),
              "返还入场费用，本局获得与失去的物品都不保留。确定退出吗？", 34)
        ->color = kMuted;
    dialog->确认Button = SmallButton("确认Button", p, {0.5f, 0.0f}, {-180, 50}, {320, 110}, "确认退出", kDanger, 40);
    dialog->取消Button = SmallButton("取消Button", p, {0.5f, 0.0f}, {180, 50}, {320, 110}, "继续战斗", kCalm, 40);
    return dialog;
}

}  // namespace

ExitUI* BuildRaidEndScreens() {
    GameObject* canvas = CampCanvas("End Canvas", kEndCanvasOrder);
    ExitUI* dialog = BuildExit(canvas);
    BuildGameOver(canvas);
    return dialog;
}

}  // namespace content
