// The raid HUD on the HUD page: the countdown at the top, the minimap at the top left with its full-map
// view, the found value and the quit control at the top right with the kill feed below them, the gun,
// medicine, bag and reload buttons around the attack button, the evacuation and medicine bars, the
// damage and heal flashes and the arrival frame. A tall screen has no room beside the countdown: the
// found value moves under the quit control and the kill feed and evacuation bar below it. The map camera
// draws the map from above into a texture both map views show.
#include <algorithm>

#include "camp/CampStyle.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/UIAnimationClip.hpp"
#include "engine/ui/UIAnimator.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "raid/ui/game/ExitUI.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/KillUI_Item.hpp"
#include "raid/ui/game/MapCamera.hpp"
#include "raid/ui/game/MapDisplay.hpp"
#include "raid/ui/game/MedicineSelectButton.hpp"
#include "raid/ui/game/PlayAudioController.hpp"
#include "raid/ui/game/TrophyUI.hpp"
#include "raid/ui/game/UIGame.hpp"
#include "raid/ui/game/WeaponSelectButton.hpp"
#include "raidend/RaidEnd.hpp"
#include "raidend/RaidEndScreens.hpp"
#include "raids/RaidLook.hpp"
#include "raids/RaidMapLayout.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// Sets both the number of entries and the feed's height: each takes 64 units, its own 56 plus the
// column's spacing of 8, so three give 192. Changing it also moves the feed's lower edge, which
// the evacuation bar's tall-screen offset in BuildRaidHud has to clear.
constexpr int kKillFeedEntries = 3;
constexpr int kMapTexture = 512;
constexpr float kMapMargin = 1.08f;  // the full map shows a little ground around the map

// Leaves the image out of pointer hits, as most icons are decoration on top of something else. A
// caller that wants the icon itself to be pressed has to turn raycastTarget on, as RoundButton
// does.
engine::ui::Image* Icon(GameObject* go, const char* sprite, Color color = Color::white()) {
    return ui::Skin(ui::Panel(go, color, false), sprite);
}

engine::ui::UIAnimator* Flash(const char* name, Transform* page, Color color, const char* trigger, const char* clip) {
    GameObject* go = ui::Stretch(name, page);
    engine::ui::Image* image = ui::Panel(go, color, false);
    // The colour is passed in opaque and made fully transparent here, so the full-screen image
    // shows nothing until its clip animates it.
    image->color.a = 0.0f;
    auto* animator = go->AddComponent<engine::ui::UIAnimator>();
    // Binds the trigger name to the clip. The lookup happens once, while the HUD is built, so the
    // clip assets have to be loaded by then.
    animator->states.push_back({trigger, engine::AssetDatabase::TryGet<engine::ui::UIAnimationClip>(clip)});
    return animator;
}

// A bar with a caption: its fill grows from the left.
engine::ui::Image* ProgressBar(const char* name, Transform* page, Vector2 anchor, Vector2 offset, Vector2 size,
                               const std::string& caption, Color fillColor, GameObject*& root) {
    // The caller gets two handles: the whole bar through root, to show or hide it, and the fill
    // image as the return value, to set the progress.
    root = ui::Rect(name, page, anchor, offset, size);
    FramePanel(root, Color(0.0f, 0.0f, 0.0f, 0.6f));
    // Centred and 28 narrower than the bar, which leaves 14 on each side: a bar 560 wide gets a
    // track of 532.
    GameObject* track = ui::Rect("Track", root->transform(), {0.5f, 0.0f}, {0, 14}, {size.x - 28, 18});
    ui::Skin(ui::Panel(track, Color(1.0f, 1.0f, 1.0f, 0.15f), false), "bar");
    GameObject* fill = ui::Stretch("Fill", track->transform());
    engine::ui::Image* image = ui::Skin(ui::Panel(fill, fillColor, false), "bar");
    // The fill object always spans the whole track; progress is shown by the fill amount alone, so
    // the image has to be of the Filled type.
    image->type = engine::ui::ImageType::Filled;
    image->fillMethod = engine::ui::FillMethod::Horizontal;
    image->SetFillAmount(0.0f);
    ui::Label(ui::Rect("Caption", root->transform(), {0.5f, 1.0f}, {0, -4}, {size.x, 40}), caption, 30);
    return image;
}

// Creates a fixed set of entries up front and hands them to the HUD in column order, together with
// the separate kill counter to the left of the feed. Both register a wide and a tall placement,
// and both drop by the same 100 units on a tall screen so that they stay side by side.
void BuildKillFeed(GameFunctionUI& hud, Transform* page, OrientationLayout& layout) {
    GameObject* feed = ui::Rect("KillFeed", page, {1, 1}, {-30, -136}, {340, kKillFeedEntries * 64.0f});
    // On a tall screen the found value takes the row under the quit control: the feed goes below it.
    layout.Add(engine::ui::RectOf(feed), TopRight(-30, -136, 340, kKillFeedEntries * 64.0f),
               TopRight(-30, -236, 340, kKillFeedEntries * 64.0f));
    auto* column = feed->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 8;
    column->childAlignment = TextAnchor::UpperRight;
    // The column only positions the entries; with size control off they keep the 340 by 56 given
    // below.
    column->childControlWidth = false;
    column->childControlHeight = false;
    for (int i = 0; i < kKillFeedEntries; ++i) {
        GameObject* entry = ui::Rect("KillUI_Item", feed->transform(), {1, 1}, {0, 0}, {340, 56});
        auto* item = entry->AddComponent<KillUI_Item>();
        GameObject* title = ui::Rect("Title", entry->transform(), {1, 0.5f}, {0, 0}, {200, 56});
        item->Title = Icon(title, "killTitle");
        // The holder keeps the icon's place in the entry. IconTransform is the inner rectangle, so
        // moving or scaling it stays relative to the holder.
        GameObject* holder = ui::Rect("IconHolder", entry->transform(), {0, 0.5f}, {10, 0}, {56, 56});
        GameObject* icon = ui::Rect("Icon", holder->transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
        item->Icon = Icon(icon, "kill");
        item->IconTransform = engine::ui::RectOf(icon);
        hud.killUI_Items.emplace_back(item);
    }
    // The feed is 340 wide and ends 30 from the right edge, so its left side is at -370; the
    // counter ends at -390, a gap of 20.
    GameObject* counterBox = ui::Rect("KillText", page, {1, 1}, {-390, -136}, {180, 72});
    layout.Add(engine::ui::RectOf(counterBox), TopRight(-390, -136, 180, 72), TopRight(-390, -236, 180, 72));
    engine::ui::Text* counter = ui::Label(counterBox, "", 60, TextAnchor::MiddleRight);
    counter->color = kHighlight;
    counter->fontStyle = engine::ui::FontStyle::Bold;
    hud.KillText = counter;
}

// The index counts from 0 and has to match the button's position in WeaponSelectButtons; only the
// object's name counts from 1, so index 0 is "WeaponSelectButton 1".
WeaponSelectButton* GunButton(Transform* page, int index, Vector2 offset) {
    GameObject* root = ui::Rect("WeaponSelectButton " + std::to_string(index + 1), page, {1, 0}, offset, {250, 120});
    ui::Skin(ui::Panel(root, Color(0.12f, 0.13f, 0.15f, 0.85f), true), "button");
    auto* button = root->AddComponent<WeaponSelectButton>();
    button->Index = index;
    button->_Button = root->AddComponent<engine::ui::Button>();
    // The highlight frame is a separate child, so it can be switched on and off without touching
    // the button beneath it.
    GameObject* select = ui::Stretch("Select", root->transform());
    ui::Skin(ui::Panel(select, kHighlight, false), "frame");
    button->Select = select;
    GameObject* other = ui::Rect("OtherIcon", root->transform(), {0, 0.5f}, {14, 0}, {92, 92});
    button->OtherIcon = ui::Skin(ui::Panel(other, Color::white(), false), "cell");
    // Sits inside the cell behind it: the cell covers 14 to 106 from the left and the icon 22 to
    // 98, a border of 8 on both sides. Move or resize the two together.
    GameObject* icon = ui::Rect("Icon", root->transform(), {0, 0.5f}, {22, 0}, {76, 76});
    button->Icon = ui::Panel(icon, Color::white(), false);
    // Gun sprites differ in proportions, and this keeps them from being stretched to the square.
    button->Icon->preserveAspect = true;
    button->AmmoText = ui::Label(ui::Rect("AmmoText", root->transform(), {1, 1}, {-16, -10}, {130, 56}), "", 44,
                                 TextAnchor::MiddleRight);
    button->AmmoText->fontStyle = engine::ui::FontStyle::Bold;
    button->AllAmmoText = ui::Label(ui::Rect("AllAmmoText", root->transform(), {1, 0}, {-16, 10}, {130, 40}), "", 30,
                                    TextAnchor::MiddleRight);
    return button;
}

// Built like a gun button, but it has no index, and its frame is also handed over as an image
// (SelectImage), not only as an object to switch.
MedicineSelectButton* MedicineButton(Transform* page, Vector2 offset) {
    GameObject* root = ui::Rect("MedicineSelectButton", page, {1, 0}, offset, {136, 136});
    ui::Skin(ui::Panel(root, Color(0.12f, 0.13f, 0.15f, 0.85f), true), "button");
    auto* button = root->AddComponent<MedicineSelectButton>();
    button->_Button = root->AddComponent<engine::ui::Button>();
    GameObject* select = ui::Stretch("Select", root->transform());
    button->SelectImage = ui::Skin(ui::Panel(select, kGood, false), "frame");
    button->Select = select;
    GameObject* icon = ui::Rect("Icon", root->transform(), {0.5f, 0.5f}, {0, 6}, {92, 92});
    button->Icon = ui::Panel(icon, Color::white(), false);
    button->Icon->preserveAspect = true;
    button->AmmoText = ui::Label(ui::Rect("AmmoText", root->transform(), {1, 0}, {-10, 6}, {80, 40}), "", 32,
                                 TextAnchor::MiddleRight);
    button->AmmoText->fontStyle = engine::ui::FontStyle::Bold;
    // Hangs below the button, 34 units under its bottom edge, which is why the button cannot sit
    // right at the bottom of the screen: at 56 it leaves 22 free beneath the caption.
    ui::Label(ui::Rect("Caption", root->transform(), {0.5f, 0}, {0, -34}, {136, 34}), "药品", 26)->color = kMuted;
    return button;
}

engine::ui::Button* RoundButton(const char* name, Transform* page, Vector2 offset, float size, const char* sprite,
                                const std::string& caption) {
    GameObject* root = ui::Rect(name, page, {1, 0}, offset, {size, size});
    // The icon is the button's only graphic, so it has to take the pointer itself.
    Icon(root, sprite)->raycastTarget = true;
    auto* button = root->AddComponent<engine::ui::Button>();
    // Wider than the button by 40, so a caption may stick out on both sides: 160 for a button of
    // 120.
    ui::Label(ui::Rect("Caption", root->transform(), {0.5f, 0}, {0, -34}, {size + 40, 34}), caption, 26)->color =
        kMuted;
    return button;
}

// The camera over the map and the texture it draws into; the player's mark lies on the map's own layer.
std::shared_ptr<engine::RenderTexture> BuildMapCamera(const RaidMapLayout& layout) {
    // Square, like both map views that show it, so the map is not distorted. The camera and the
    // views share this one texture.
    auto texture = engine::RenderTexture::Create(kMapTexture, kMapTexture, "Map");
    GameObject* go = GameObject::Create("Map Camera");
    // The spawn is a point on the ground plane: its y is the world's z, and the height comes from
    // MapCamera.
    go->transform()->SetPosition({layout.playerSpawn.x, MapCamera::FollowHeight, layout.playerSpawn.y});
    // Turned 90 degrees about x, the camera looks straight down.
    go->transform()->SetRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = MapCamera::MiniSize;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = RaidLook::Color(RaidLook::kSky);
    camera->depth = -10.0f;
    camera->targetTexture = texture;
    auto* map = go->AddComponent<MapCamera>();
    map->Camera = camera;
    map->FullMapPoint = {0.0f, 0.0f, 0.0f};  // the layouts centre their ground on the origin
    // An orthographic size is half the height of the view, hence the 0.5. The longer side decides,
    // so the whole ground fits the square texture: ground of 200 by 120 gives 200 * 0.5 * 1.08 =
    // 108.
    map->FullMapSize = std::max(layout.groundSize.x, layout.groundSize.y) * 0.5f * kMapMargin;

    // Used twice: as the marker's layer, and at the end of the function as the bit cleared from
    // the other cameras' culling masks. That loop reaches only cameras that exist at this moment;
    // one created later has to leave this layer out itself.
    const int minimapLayer = engine::LayerMask::NameToLayer("Minimap");
    GameObject* marker = GameObject::Create("Map Player Marker");
    marker->SetLayer(minimapLayer);
    RaidLook::Shape("Mark", marker->transform(), int(engine::PrimitiveType::Cylinder), {0, 0, 0}, {3.2f, 0.05f, 3.2f},
                    "raidend.map.player");
    // Shows which way the marker faces: centred 1.8 ahead and 1.6 long, it reaches 2.6 forward,
    // while the disc's radius is 1.6.
    RaidLook::Shape("Nose", marker->transform(), int(engine::PrimitiveType::Cube), {0, 0, 1.8f}, {0.9f, 0.05f, 1.6f},
                    "raidend.map.player");
    map->PlayerMarker = marker->transform();
    // Only the map camera draws the mark (the scene's cameras are not enabled yet while it is built).
    for (engine::Camera* other : engine::FindObjectsOfType<engine::Camera>(true))
        if (other != camera) other->cullingMask &= ~(1u << uint32_t(minimapLayer));
    return texture;
}

// Both views show the same texture, so they cannot show different areas at the same time: what
// appears in either one depends on how MapCamera frames the ground at that moment.
void BuildMaps(GameFunctionUI& hud, Transform* page, const RaidMapLayout& layout) {
    const std::shared_ptr<engine::RenderTexture> texture = BuildMapCamera(layout);

    GameObject* mini = ui::Rect("MiniMap", page, {0, 1}, {24, -24}, {300, 300});
    FramePanel(mini, Color(0.0f, 0.0f, 0.0f, 0.7f));
    GameObject* view = ui::Stretch("View", mini->transform());
    // On a stretched rectangle the size delta is relative to the parent, so -16 makes the view 284
    // square inside the 300 frame, with a border of 8.
    engine::ui::RectOf(view)->SetSizeDelta({-16, -16});
    view->AddComponent<engine::ui::RawImage>()->texture = texture;
    // The button is on the frame, so a press anywhere on the minimap counts.
    auto* open = mini->AddComponent<engine::ui::Button>();
    ui::Label(ui::Rect("Caption", mini->transform(), {1, 0}, {-12, 10}, {120, 36}), "地图", 26,
              TextAnchor::MiddleRight)
        ->color = kMuted;
    hud.MiniMap = mini;
    hud.MaxMapButton = open;

    GameObject* frame = ui::Stretch("MaxMapFrame", page);
    // A dimmed cover over the whole HUD that takes the pointer, so the controls behind the open
    // map are not pressed by accident.
    ui::Panel(frame, kDim, true);
    GameObject* box = ui::Rect("Box", frame->transform(), {0.5f, 0.5f}, {0, -20}, {940, 940});
    FramePanel(box);
    ui::Label(ui::Rect("Title", frame->transform(), {0.5f, 0.5f}, {-320, 495}, {300, 60}), "地图", 44,
              TextAnchor::MiddleLeft)
        ->fontStyle = engine::ui::FontStyle::Bold;
    hud.MinMapButton = CloseButton(frame->transform(), {0.5f, 0.5f}, {470, 450}, 84);
    GameObject* full = ui::Stretch("map_1", box->transform());
    // Leaves 910 of the box's 940, still square like the texture.
    engine::ui::RectOf(full)->SetSizeDelta({-30, -30});
    full->AddComponent<engine::ui::RawImage>()->texture = texture;
    hud.MaxMapFrame = frame;
    // Placed on the HUD object and not on the map frame, so it does not depend on the frame being
    // active.
    auto* display = page->gameObject()->AddComponent<MapDisplay>();
    display->map_1 = full;
    hud.OpenMapAudio = engine::ClipLibrary::Get("GameFunctionUI.OpenMapAudio");
}

// Returns the quit button through the last parameter, because the dialog it opens does not exist
// yet; BuildRaidHud connects the two at its end.
void BuildTop(GameFunctionUI& hud, Transform* page, OrientationLayout& layout, engine::ui::Button*& quit) {
    GameObject* clock = ui::Rect("Clock", page, {0.5f, 1}, {0, -24}, {280, 88});
    FramePanel(clock, Color(0.0f, 0.0f, 0.0f, 0.6f));
    Icon(ui::Rect("Icon", clock->transform(), {0, 0.5f}, {16, 0}, {56, 56}), "timer");
    engine::ui::Text* time = ui::Label(ui::Rect("TimeText", clock->transform(), {1, 0.5f}, {-18, 0}, {190, 80}),
                                       "00:00", 56, TextAnchor::MiddleRight);
    time->fontStyle = engine::ui::FontStyle::Bold;
    hud.TimeText = time;

    // On a wide screen the panel ends at -136, clear of the quit button, which is 88 wide from -30
    // and so reaches -118. On a tall one it starts at -130, below the button's lower edge at -114.
    GameObject* value = ui::Rect("CostPanel", page, {1, 1}, {-136, -24}, {420, 88});
    // Beside the quit control on a wide screen; a tall one has no room beside the countdown for it.
    layout.Add(engine::ui::RectOf(value), TopRight(-136, -24, 420, 88), TopRight(-30, -130, 420, 88));
    FramePanel(value, Color(0.0f, 0.0f, 0.0f, 0.6f));
    ui::Label(ui::Rect("Label", value->transform(), {0, 0.5f}, {20, 0}, {150, 60}), "本局收获", 30,
              TextAnchor::MiddleLeft)
        ->color = kMuted;
    auto* panel = value->AddComponent<CostPanel>();
    panel->Message = "本局收获";
    panel->text = ui::RichLabel(ui::Rect("Text", value->transform(), {1, 0.5f}, {-20, 0}, {240, 70}), 40,
                                TextAnchor::MiddleRight, kHighlight);
    hud._CostPanel = panel;
    quit = CloseButton(page, {1, 1}, {-30, -26}, 88);
    // CloseButton also makes the full map's close button; the name tells the two apart.
    quit->gameObject()->SetName("QuitButton");
}

void BuildArrival(Transform* page, const RaidMapLayout& layout) {
    GameObject* frame = ui::Stretch("GoMapFrame", page);
    ui::Panel(frame, kScreen, true);
    // Fades the cover and both texts as one; TrophyUI receives this group.
    auto* group = frame->AddComponent<engine::ui::CanvasGroup>();
    ui::Label(ui::Rect("Map", frame->transform(), {0.5f, 0.5f}, {0, 40}, {1200, 140}), layout.map, 110)->fontStyle =
        engine::ui::FontStyle::Bold;
    ui::Label(ui::Rect("Hint", frame->transform(), {0.5f, 0.5f}, {0, -70}, {1200, 60}), "找到撤离点，活着离开", 40)->color =
        kMuted;
    frame->AddComponent<TrophyUI>()->GoMapFrame = group;
}

}  // namespace

void BuildRaidHud(const RaidMapLayout& layout) {
    UIGame* page = engine::FindObjectOfType<UIGame>();
    // Without the HUD page nothing is built at all, the raid-end screen and the quit dialog
    // included.
    if (!page) return;
    Transform* p = page->transform();
    GameObject* hudObject = ui::Stretch("GameFunctionUI", p);
    auto* hud = hudObject->AddComponent<GameFunctionUI>();
    // The whole page goes quiet while an end is on screen: joystick, attack, the finder's button too.
    hud->InputGroup = page->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    Transform* h = hudObject->transform();
    // Has to exist before the pieces are built, since BuildTop and BuildKillFeed register their
    // placements with it.
    auto* placed = hudObject->AddComponent<OrientationLayout>();

    hud->Damage = Flash("Damage", h, Color(0.85f, 0.05f, 0.05f, 1.0f), "Hit", "raidend.flash.hit");
    hud->AddHealth = Flash("AddHealth", h, Color(0.2f, 0.85f, 0.35f, 1.0f), "Heal", "raidend.flash.heal");

    engine::ui::Button* quit = nullptr;
    BuildTop(*hud, h, *placed, quit);
    BuildKillFeed(*hud, h, *placed);

    GameObject* evacuation = nullptr;
    hud->EvacuationProgressFill =
        ProgressBar("EvacuationProgress", h, {0.5f, 1}, {0, -240}, {560, 96}, "撤离中…", kGood, evacuation);
    // Valid only after the ProgressBar call above, which fills in the object through its reference
    // parameter.
    hud->EvacuationProgress = evacuation;
    // Below the coins under the countdown; on a tall screen below the kill feed too.
    const Placement wideBar{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -240}, {560, 96}};
    Placement tallBar = wideBar;
    // The kill feed starts at -236 on a tall screen and is 192 high, so it ends at -428; the bar
    // follows 22 below. The rest of the placement is the wide one.
    tallBar.anchoredPosition = {0, -450};
    placed->Add(engine::ui::RectOf(evacuation), wideBar, tallBar);
    GameObject* medicine = nullptr;
    hud->InteractionProgressFill =
        ProgressBar("InteractionProgress", h, {0.5f, 0.5f}, {0, -190}, {420, 96}, "使用药品…", Color::white(), medicine);
    hud->InteractionProgress = medicine;

    // The order matters: the first button carries index 0 and the second index 1, matching their
    // places in the list. The second starts at 490 and is 120 high, so it ends 10 below the first.
    hud->WeaponSelectButtons.emplace_back(GunButton(h, 0, {-30, 620}));
    hud->WeaponSelectButtons.emplace_back(GunButton(h, 1, {-30, 490}));
    hud->_MedicineSelectButton = MedicineButton(h, {-360, 56});
    // The bag and reload buttons belong to the page, not to the HUD component that holds the gun
    // and medicine buttons. The medicine button spans -360 to -496 from the right, so the bag
    // button at -520 leaves a gap of 24.
    page->BackpackButton = RoundButton("BackpackButton", h, {-520, 56}, 136, "bag", "背包");
    page->ReloadButton = RoundButton("ReloadButton", h, {-370, 250}, 120, "reload", "换弹");
    // A ring over the reload button, filled all the way round as its amount grows from 0. Icon
    // keeps it out of pointer hits, so presses still reach the button below.
    GameObject* reloadFill = ui::Stretch("Fill", page->ReloadButton->transform());
    engine::ui::Image* fill = Icon(reloadFill, "ring", Color(1.0f, 1.0f, 1.0f, 0.8f));
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->SetFillAmount(0.0f);
    page->ReloadButtonImage = fill;

    BuildMaps(*hud, h, layout);

    auto* sounds = hudObject->AddComponent<PlayAudioController>();
    auto* source = hudObject->AddComponent<engine::AudioSource>();
    // The source has no clip of its own and stays silent until PlayAudioController uses it.
    source->playOnAwake = false;
    sounds->_AudioSource = source;
    // The clips are appended in the order listed; a further variant needs only its name added
    // here.
    for (const char* clip : {"PlayAudioController.HitBodyAudios_0", "PlayAudioController.HitBodyAudios_1"})
        sounds->HitBodyAudios.push_back(engine::ClipLibrary::Get(clip));
    for (const char* clip : {"PlayAudioController.KillAudios_0", "PlayAudioController.KillAudios_1"})
        sounds->KillAudios.push_back(engine::ClipLibrary::Get(clip));

    // Comes last among the HUD object's children, after everything it has to cover.
    BuildArrival(h, layout);
    ExitUI* dialog = BuildRaidEndScreens();
    // Connected here because only now do both ends exist: the button from BuildTop and the dialog
    // on its separate canvas.
    if (dialog) quit->onClick.Add(dialog, [dialog] { dialog->Open(); });
}

}  // namespace content
