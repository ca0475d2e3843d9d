// The camp's controls over the scene: the coins (top left), the sky and volume settings (top right), the
// row of screen buttons along the bottom, and the empty places the leaderboard board and the newcomer
// reward fill.
#include <array>

#include "camp/Camp.hpp"
#include "camp/CampLayout.hpp"
#include "camp/CampStyle.hpp"
#include "camp/scene/SetVolumeControl.hpp"
#include "camp/scene/SkyToggleGroup.hpp"
#include "camp/ui/OrientationLayout.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/AudioMixer.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// The anchor is the top left corner, so the negative y moves the panel down from the screen's
// edge. The menu keeps a pointer to the panel's component.
GameObject* Coins(Transform* hud, CampMenu& menu) {
    GameObject* box = ui::Rect("CostPanel", hud, {0, 1}, {30, -30}, {400, 96});
    FramePanel(box, Color(0.1f, 0.11f, 0.12f, 0.88f));
    ui::Skin(ui::Panel(ui::Rect("Coin", box->transform(), {0, 0.5f}, {18, 0}, {64, 64}), Color::white(), false),
             "coin");
    auto* coins = box->AddComponent<CostPanel>();
    coins->Message = "营地币";
    coins->text =
        ui::RichLabel(ui::Rect("Text", box->transform(), {0, 0.5f}, {100, 0}, {280, 80}), 44, TextAnchor::MiddleLeft);
    menu._CostPanel = coins;
    return box;
}

engine::ui::Toggle* SkyToggle(Transform* row, const char* name, const char* caption, float x,
                              engine::ui::ToggleGroup* group) {
    GameObject* box = ui::Rect(name, row, {0, 0.5f}, {x, 0}, {104, 72});
    ui::Skin(ui::Panel(box, Color(0.22f, 0.24f, 0.27f, 1.0f), true), "button");
    GameObject* mark = ui::Stretch("Checkmark", box->transform());
    engine::ui::Image* check = ui::Skin(ui::Panel(mark, kHighlight, false), "frame");
    ui::Label(ui::Stretch("Label", box->transform()), caption, 30);
    auto* toggle = box->AddComponent<engine::ui::Toggle>();
    // The toggle shows this frame only while it is on, so the highlight needs no code of its own.
    toggle->graphic = check;
    toggle->SetGroup(group);
    // Set without notifying, so building the panel doesn't count as the player choosing a sky.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

void Settings(Transform* hud) {
    GameObject* panel = ui::Rect("Settings", hud, {1, 1}, {-30, -30}, {430, 196});
    FramePanel(panel, Color(0.1f, 0.11f, 0.12f, 0.88f));

    GameObject* sky = ui::Rect("SkyToggleGroup", panel->transform(), {0, 1}, {16, -14}, {398, 80});
    auto* group = sky->AddComponent<engine::ui::ToggleGroup>();
    auto* toggles = sky->AddComponent<SkyToggleGroup>();
    toggles->AllTogglesGroup = group;
    // Each toggle is 104 wide and they start 114 apart, which leaves gaps of 10. The label takes
    // the first 60, and the last toggle ends at 294 + 104 = 398, exactly the row's width, so a
    // fourth wouldn't fit.
    toggles->Toggle_Auto = SkyToggle(sky->transform(), "Toggle_Auto", "自动", 66, group);
    toggles->Toggle_Day = SkyToggle(sky->transform(), "Toggle_Day", "白天", 180, group);
    toggles->Toggle_Night = SkyToggle(sky->transform(), "Toggle_Night", "夜晚", 294, group);
    ui::Label(ui::Rect("SkyLabel", sky->transform(), {0, 0.5f}, {0, 0}, {60, 56}), "天空", 26)->color = kMuted;

    GameObject* volume = ui::Rect("SetVolumeControl", panel->transform(), {0, 0}, {16, 18}, {398, 80});
    auto* control = volume->AddComponent<SetVolumeControl>();
    control->volumeImage =
        ui::Panel(ui::Rect("VolumeIcon", volume->transform(), {0, 0.5f}, {0, 0}, {56, 56}), Color::white(), false);
    // The position here is the index in volumeSprites: loud, medium, silent. Reordering the names
    // would show the wrong icon for a volume.
    const std::array<const char*, 3> icons = {"volumeLoud", "volumeMedium", "volumeSilent"};
    for (size_t i = 0; i < icons.size(); ++i)
        control->volumeSprites[i] = engine::AssetDatabase::TryGet<engine::ui::Sprite>(icons[i]);
    control->mixer = engine::AssetDatabase::TryGet<engine::AudioMixer>("MainMixer");

    GameObject* bar = ui::Rect("VolumeSlider", volume->transform(), {0, 0.5f}, {84, 0}, {300, 56});
    ui::Skin(ui::Panel(ui::Rect("Background", bar->transform(), {0, 0.5f}, {0, 0}, {300, 16}), kWell, true), "bar");
    // As wide as the background, so a full slider covers the bar from end to end.
    GameObject* fillArea = ui::Rect("Fill Area", bar->transform(), {0, 0.5f}, {0, 0}, {300, 16});
    GameObject* fill = ui::Stretch("Fill", fillArea->transform());
    ui::Skin(ui::Panel(fill, kCalm, false), "bar");
    // The slider stretches the handle over its area's height: an area 40 high keeps the knob round.
    GameObject* handleArea = ui::Rect("Handle Slide Area", bar->transform(), {0, 0.5f}, {0, 0}, {300, 40});
    // The height is 0 because the slider stretches the knob over its area; only the width of 40
    // counts.
    GameObject* handle = ui::Rect("Handle", handleArea->transform(), {0, 0.5f}, {0, 0}, {40, 0});
    // A centred pivot puts the knob's middle, not its edge, on the slider's value.
    engine::ui::RectOf(handle)->SetPivot({0.5f, 0.5f});
    ui::Skin(ui::Panel(handle, Color(0.9f, 0.92f, 0.95f, 1.0f), false), "circle");
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    slider->fillRect = engine::ui::RectOf(fill);
    slider->handleRect = engine::ui::RectOf(handle);
    // The slider works in decibels directly. The range is set before the value, because a slider
    // clamps its value to the range it has at that moment.
    slider->minValue = SetVolumeControl::SilentDb;
    slider->maxValue = SetVolumeControl::LoudestDb;
    // Starts at the loudest without notifying, so no listener takes the build for a change of
    // volume.
    slider->SetValueWithoutNotify(SetVolumeControl::LoudestDb);
    control->volumeSlider = slider;
}

// The main button is larger, redder and has a bigger icon and caption. No click handler is
// attached here: the button goes into the menu's list under its name, for the screens to be wired
// to.
GameObject* CampButton(Transform* row, const CampLayout::CampButton& spec) {
    const Vector2 size = spec.main ? Vector2(200, 210) : Vector2(150, 180);
    GameObject* box = ui::Rect(spec.name, row, {0.5f, 0.5f}, {0, 0}, size);
    FramePanel(box, spec.main ? Color(0.5f, 0.2f, 0.14f, 0.95f) : Color(0.12f, 0.13f, 0.15f, 0.9f));
    box->AddComponent<engine::ui::Button>();
    auto* element = box->AddComponent<engine::ui::LayoutElement>();
    // The preferred size repeats the rect's own, so the row's layout keeps the main button at 200
    // and the others at 150 wide.
    element->preferredWidth_ = size.x;
    element->preferredHeight_ = size.y;
    const float icon = spec.main ? 112.0f : 92.0f;
    ui::Skin(ui::Panel(ui::Rect("Icon", box->transform(), {0.5f, 1}, {0, -16}, {icon, icon}), Color::white(), false),
             spec.sprite.c_str());
    ui::Label(ui::Rect("Caption", box->transform(), {0.5f, 0}, {0, 12}, {size.x, 52}), spec.caption,
              spec.main ? 42.0f : 36.0f);
    return box;
}

}  // namespace

// Builds the controls under one stretched object that carries the menu, and fills the menu's lists
// of buttons and places as it goes. Both lists pair a name with an object.
CampMenu* BuildCampHud(Transform* canvas, const CampLayout& layout) {
    GameObject* hud = ui::Stretch("CampMenu", canvas);
    auto* menu = hud->AddComponent<CampMenu>();
    Coins(hud->transform(), *menu);
    Settings(hud->transform());

    // The row is 1040 wide. One main button and four others take 200 + 600 + 80 = 880, spacing
    // included; a fifth would bring it to 1050, past the row's width.
    GameObject* row = ui::Rect("Buttons", hud->transform(), {0.5f, 0}, {0, 30}, {1040, 220});
    auto* layoutGroup = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layoutGroup->spacing = 20;
    // Buttons of 210 and 180 high line up along their lower edges, so the main one rises above the
    // rest.
    layoutGroup->childAlignment = TextAnchor::LowerCenter;
    // Without this the group would share out the spare width and spread the buttons apart instead
    // of keeping them together in the middle.
    layoutGroup->childForceExpandWidth = false;
    layoutGroup->childForceExpandHeight = false;
    // The layout's order is the order on screen, from left to right.
    for (const CampLayout::CampButton& spec : layout.buttons)
        menu->Buttons.push_back({spec.name, CampButton(row->transform(), spec)});

    // Empty until the board and the newcomer reward are built into them. The board stands over the
    // camp's own board, under its name, on a wide screen; a tall one has the figure there, so the board
    // goes down to the left above the buttons.
    GameObject* board = ui::Rect(CampMenu::RecordBlackboardPlace, hud->transform(), {0, 0.5f}, {30, -150}, {380, 440});
    // The first placement repeats the rect above, for a wide screen. In the second, for a tall
    // one, the board starts 280 from the bottom, 30 above the button row, which ends at 30 + 220 =
    // 250.
    hud->AddComponent<OrientationLayout>()->Add(engine::ui::RectOf(board),
                                                {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, -150}, {380, 440}},
                                                {{0, 0}, {0, 0}, {0, 0}, {30, 280}, {380, 440}});
    menu->Places.push_back({CampMenu::RecordBlackboardPlace, board});
    // Parented to the canvas and created after the menu, so the reward is drawn over the controls
    // and isn't tied to the menu object's visibility.
    menu->Places.push_back({CampMenu::NewcomerRewardPlace, ui::Stretch(CampMenu::NewcomerRewardPlace, canvas)});
    return menu;
}

}  // namespace content
