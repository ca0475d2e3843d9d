// The workshop: the crafting bench on the left (the box as its camera sees it, the result over it, the
// input slots, the luck and craft buttons), the backpack, safe box and warehouse beside it; tall
// screens stack them from the top. The crafting box stands in a studio of its own below the camp, out
// of the camp camera's sight, filmed into the bench's picture.
#include "camp/Camp.hpp"
#include "camp/CampScreens.hpp"
#include "camp/CampStyle.hpp"
#include "camp/workshop/WorkshopBox.hpp"
#include "camp/workshop/WorkshopUI.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Templates.hpp"
#include "engine/fx/Light.hpp"
#include "engine/render/Camera.hpp"
#include "online/ads/AD_ButtonEvent.hpp"
#include "raid/characters/PoseCharacter.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::Vector3;
using engine::ui::TextAnchor;

// Side of an input slot; with the 24 added in Slots, neighbours are 174 apart.
constexpr float kSlot = 150.0f;
// Size of the box's picture on screen. The render texture takes its size from this as well, so
// both keep the same proportions and the image is not stretched.
constexpr Vector2 kPicture{712, 470};

// Looks a sprite up by name and passes on what TryGet returns, null included, without a check.
engine::ui::Sprite* SpriteNamed(const char* name) { return engine::AssetDatabase::TryGet<engine::ui::Sprite>(name); }

// Template builder for the cells of the three item lists. Unlike the input slots, which use only
// the tint and icon of their face, these cells also wire up quantity, health and the selection
// mark.
GameObject* BuildWorkshopCell(Transform* parent) {
    const CellFace face = ItemCell(kWorkshopCellTemplate, parent, kListCell);
    auto* button = face.root->AddComponent<engine::ui::Button>();
    auto* cell = face.root->AddComponent<WorkshopUI_Item>();
    cell->OnClickButton = button;
    cell->QualityColorImage = face.tint;
    cell->IconImage = face.icon;
    cell->QuantityText = face.quantity;
    cell->HealthSlider = face.health;
    cell->Select = face.select;
    // A single corner image, hidden at first, stands for three different marks; the sprites for
    // them are loaded below and kept on the cell for swapping.
    cell->NoSelectIconImage =
        ui::Panel(ui::Rect("Overlay", face.root->transform(), {1, 1}, {-6, -6}, {50, 50}), Color::white(), false);
    cell->NoSelectIconImage->gameObject()->SetActive(false);
    cell->NoIcon = SpriteNamed("overlayNo");
    cell->ToolIcon = SpriteNamed("overlayTool");
    cell->BuyShopIcon = SpriteNamed("overlayBought");
    return face.root;
}

// Puts a registered model under parent at a local position. The name must be registered, since the
// result of Find is dereferenced unchecked.
GameObject* Model(const char* name, Transform* parent, Vector3 at) {
    GameObject* go = engine::Instantiate(*engine::Templates::Find(name), parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// The input slots in a row under the picture, and one flying icon per slot above everything.
void Slots(Transform* bench, Transform* r, WorkshopUI& screen, int count) {
    const float step = kSlot + 24.0f;
    for (int i = 0; i < count; ++i) {
        // Centres the row whatever the count: three slots stand at -174, 0 and 174, two at -87 and
        // 87. Four span 672 of the bench's 760; five would span 846 and stick out.
        const float x = (float(i) - float(count - 1) * 0.5f) * step;
        const CellFace face = ItemCell("Slot" + std::to_string(i), bench, kSlot, false);
        engine::ui::RectTransform* rect = engine::ui::RectOf(face.root);
        // Hung from the bench's top middle. The picture ends at 70 + 470 = 540, so the slots start
        // 20 below it.
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({x, -560});
        auto* slot = face.root->AddComponent<WorkshopSlotUI_Item>();
        slot->OnClickButton = face.root->AddComponent<engine::ui::Button>();
        slot->QualityColorImage = face.tint;
        slot->IconImage = face.icon;
        slot->DefaultIcon = SpriteNamed("slotWorkshop");
        screen.SelectItems.push_back(slot);
    }
    // Icon[i] belongs to SelectItems[i], so both loops must use the same count. The icons are
    // children of the screen root and not of the bench, which lets them cross the other frames,
    // and they start fully transparent.
    for (int i = 0; i < count; ++i) {
        engine::ui::Image* icon = ui::Panel(
            ui::Rect("FlyingIcon" + std::to_string(i), r, {0.5f, 0.5f}, {0, 0}, {100, 100}), Color(1, 1, 1, 0), false);
        icon->preserveAspect = true;
        screen.Icon.push_back(icon);
    }
}

}  // namespace

void RegisterWorkshopScreenTemplates() { engine::Templates::Register(kWorkshopCellTemplate, BuildWorkshopCell); }

// Builds the filmed scene and returns the camera's texture, which BuildWorkshopScreen then shows,
// so this has to run first. All parts are children of the studio, so moving data.boxStudio moves
// the box, camera and lamp together.
std::shared_ptr<engine::RenderTexture> BuildWorkshopBox(const CampScreens& data) {
    GameObject* studio = GameObject::Create("WorkshopBoxStudio");
    studio->transform()->SetPosition(data.boxStudio);
    Transform* s = studio->transform();
    Model("WorkshopBox_Bench", s, Vector3(0.0f));

    GameObject* boxObject = GameObject::Create("WorkshopBox", s);
    // The nesting matters for movement: the lid's hinge and the sparks are children of Box, so
    // moving Box carries them along, while turning BoxCap moves the lid alone.
    GameObject* body = GameObject::Create("Box", boxObject->transform());
    Model("WorkshopBox_Body", body->transform(), Vector3(0.0f));
    // An empty object placed on the edge acts as the hinge. The lid sits at its origin, so
    // rotating this object swings the lid about the edge and not about the box's middle.
    GameObject* hinge = GameObject::Create("BoxCap", body->transform());
    hinge->transform()->SetLocalPosition({0.0f, 0.8f, -0.45f});  // the back edge, away from the camera
    Model("WorkshopBox_Lid", hinge->transform(), Vector3(0.0f));
    GameObject* sparks = GameObject::Create("Particles", body->transform());
    sparks->transform()->SetLocalPosition({0.0f, 0.85f, 0.0f});
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    // The sparks stay silent until played. With a rate of zero, the one burst at time 0 is the
    // whole effect: 48 particles for each run, each living 0.9 seconds.
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    particles->rateOverTime = 0.0f;
    particles->bursts = {{0.0f, 48}};
    particles->startLifetime = 0.9f;
    particles->startSpeed = 2.6f;
    particles->startSize = 0.12f;
    particles->gravityModifier = 0.35f;
    particles->shapeRadius = 0.2f;

    auto* box = boxObject->AddComponent<WorkshopBox>();
    box->Box = body->transform();
    box->BoxCap = hinge->transform();
    box->_ParticleSystem = particles;
    box->合成AudioClip = engine::ClipLibrary::Get("WorkshopBox.合成AudioClip");
    box->合成_开AudioClip = engine::ClipLibrary::Get("WorkshopBox.合成_开AudioClip");
    box->合成_关AudioClip = engine::ClipLibrary::Get("WorkshopBox.合成_关AudioClip");
    box->合成_摇晃AudioClip = engine::ClipLibrary::Get("WorkshopBox.合成_摇晃AudioClip");

    GameObject* eye = GameObject::Create("BoxCamera", s);
    // Stands in front of the box and looks back at it, tilted 16 degrees down. Over the 3.8 to the
    // studio's centre the view drops about 1.1, so it aims near height 0.9, just above the lid's
    // hinge at 0.8.
    eye->transform()->SetLocalPosition({0.0f, 2.0f, 3.8f});
    eye->transform()->SetLocalEulerAngles({16.0f, 180.0f, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = 36.0f;
    camera->cullingMask = 1u << PoseCharacter::PoseLayer;  // the studios' layer, which the camp camera skips
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.09f, 0.1f, 0.11f, 1.0f);
    // One and a half times the picture's size for a sharper image: 712 by 470 becomes 1068 by 705.
    camera->targetTexture =
        engine::RenderTexture::Create(int(kPicture.x * 1.5f), int(kPicture.y * 1.5f), "WorkshopBox");

    GameObject* lamp = GameObject::Create("BoxLight", s);
    lamp->transform()->SetLocalPosition({-1.4f, 2.8f, 2.2f});
    auto* light = lamp->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = engine::Color(1.0f, 0.95f, 0.88f, 1.0f);
    light->intensity = 1.5f;
    light->range = 9.0f;
    // Comes last on purpose: it reaches the objects that exist by now. A model added after this
    // line would keep its own layer and could be missed by the box camera, whose mask admits this
    // layer only.
    studio->SetLayerRecursively(PoseCharacter::PoseLayer);
    return camera->targetTexture;
}

// Builds the screen around the texture made by BuildWorkshopBox. The picture shares ownership of
// that texture with the camera.
WorkshopUI* BuildWorkshopScreen(Transform* canvas, const CampScreens& data,
                                const std::shared_ptr<engine::RenderTexture>& box) {
    GameObject* root = Screen("WorkshopUI", canvas, "工坊");
    auto* layout = root->GetComponent<OrientationLayout>();
    auto* screen = root->AddComponent<WorkshopUI>();
    screen->SelfCanvasGroup = root->GetComponent<engine::ui::CanvasGroup>();
    screen->WorkshopInventory_ItemPrefab = *engine::Templates::Find(kWorkshopCellTemplate);
    Transform* r = root->transform();
    screen->_CostPanel = ScreenCoins(r);
    screen->ExitButton = ScreenClose(r);

    GameObject* bench = Frame("BenchFrame", r, "合成台", nullptr);
    layout->Add(engine::ui::RectOf(bench), TopLeft(30, -130, 760, 920), Across(-130, 860));
    Transform* b = bench->transform();
    GameObject* picture = ui::Rect("BoxView", b, {0.5f, 1}, {0, -70}, kPicture);
    auto* raw = picture->AddComponent<engine::ui::RawImage>();
    raw->texture = box;
    // The picture is only for show, so it must not catch pointer events.
    raw->raycastTarget = false;
    // The tint is made before the icon to lie behind it. Both share a centre, and 170 against 130
    // leaves a border of 20. They start with zero alpha, so no result shows over the box at first.
    screen->OutIcon_QualityColor =
        ui::Skin(ui::Panel(ui::Rect("OutIcon_QualityColor", picture->transform(), {0.5f, 0.5f}, {0, 40}, {170, 170}),
                           Color(1, 1, 1, 0), false),
                 "roundedRect");
    screen->OutIcon = ui::Panel(ui::Rect("OutIcon", picture->transform(), {0.5f, 0.5f}, {0, 40}, {130, 130}),
                                Color(1, 1, 1, 0), false);
    screen->OutIcon->preserveAspect = true;
    // The flying icons are created here, before the backpack, safe box and warehouse frames, which
    // would therefore cover them. That is why they are moved to the end of the root's children at
    // the bottom of this function.
    Slots(b, r, *screen, data.workshopSlots);

    engine::ui::Button* luck =
        SmallButton("广告运气Button", b, {0, 0}, {24, 24}, {340, 104}, WorkshopUI::LuckCaption, kCalm, 34);
    screen->广告运气Button = luck;
    screen->广告运气Text = luck->GetComponentInChildren<engine::ui::Text>(true);
    // The luck boost is not tied to the button's click here. The advert component sits on the same
    // object, and its OnAddGoldEvent is what calls the screen's 广告运气.
    auto* advert = luck->gameObject()->AddComponent<AD_ButtonEvent>();
    engine::Ref<WorkshopUI> ref(screen);
    advert->OnAddGoldEvent.Add(screen, [ref] {
        if (WorkshopUI* s = ref.get()) s->广告运气();
    });
    screen->合成Button = SmallButton("合成Button", b, {1, 0}, {-24, 24}, {340, 104}, "合成", kAccent, 40);

    // Shared by the next three Frame calls, each of which overwrites it; every value must be
    // stored before the following call.
    engine::ui::Text* count = nullptr;
    GameObject* backpack = Frame("BackpackFrame", r, "背包", &count);
    screen->BackpackIndexText = count;
    GameObject* safeBox = Frame("SafeBoxFrame", r, "安全箱", &count);
    screen->SafeBoxIndexText = count;
    GameObject* warehouse = Frame("CwarehouseFrame", r, "仓库", &count);
    screen->CwarehouseIndexText = count;
    // Wide: the safe box ends at 430 and the warehouse runs from 450 to 1050, level with the bench
    // and the backpack. Tall: 16 is left between frames, for example 1006 + 300 = 1306 before the
    // safe box at 1322.
    layout->Add(engine::ui::RectOf(backpack), TopLeft(810, -130, 530, 920), Across(-1006, 300));
    layout->Add(engine::ui::RectOf(safeBox), TopRight(-30, -130, 530, 300), Across(-1322, 220));
    layout->Add(engine::ui::RectOf(warehouse), TopRight(-30, -450, 530, 600), Across(-1558, 332));
    const Vector2 cell{kListCell, kListCell};
    screen->BackpackScrollRect = GridList("BackpackScrollRect", backpack->transform(), cell);
    screen->SafeBoxScrollRect = GridList("SafeBoxScrollRect", safeBox->transform(), cell);
    screen->CwarehouseScrollRect = GridList("CwarehouseScrollRect", warehouse->transform(), cell);
    for (auto* view :
         {screen->BackpackScrollRect.get(), screen->SafeBoxScrollRect.get(), screen->CwarehouseScrollRect.get()})
        layout->Add(engine::ui::RectOf(view), Body(kGap), Body(kGap));
    screen->Frames = {bench, backpack, safeBox, warehouse};
    // The flying icons above the frames.
    for (const auto& icon : screen->Icon) icon->transform()->SetAsLastSibling();
    return screen;
}

}  // namespace content
