/*
 * Checks the tween cases of UI elements, cameras, audio, materials and renderers, and the
 * components that tween by themselves, by sampling values part way and at the end. Most tests set
 * a start value, start a case, push the per-frame holder forward with Step and compare with a
 * value worked out by hand. Scrolling and the self-starting components use Frames, since they
 * depend on whole engine frames. All UI rectangles hang below one canvas object on an 800x600
 * screen.
 */
#include <functional>

#include "TweenFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/UI.hpp"
#include "framework/tween/AnchoredPositionTweenBehavior.hpp"
#include "framework/tween/AudioTweenCases.hpp"
#include "framework/tween/CameraTweenCases.hpp"
#include "framework/tween/ColorTweenBehavior.hpp"
#include "framework/tween/FadeTweenBehavior.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/ImageTweenCases.hpp"
#include "framework/tween/MaterialTweenCases.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/RendererTweenCases.hpp"
#include "framework/tween/SpriteRendererTweenCases.hpp"
#include "framework/tween/TextTweenCases.hpp"
#include "framework/tween/TweenExtensions.hpp"
#include "framework/tween/UITweenCases.hpp"

using namespace Corvane;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace engine::ui;

namespace {

struct UiCasesTest : TweenTest {
    void SetUp() override {
        TweenTest::SetUp();
        engine::Screen::SetSize(800, 600);
        canvasObject = CreateUIObject("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    // A rect anchored at its parent's bottom-left corner.
    GameObject* Box(const char* name, engine::Transform* parent, Vector2 min, Vector2 size) {
        // A null parent means the canvas itself.
        GameObject* go = CreateUIObject(name, parent ? parent : canvasObject->transform());
        RectTransform* rt = RectOf(go);
        // With both anchors on one point, sizeDelta is the full size. The zero pivot then makes
        // the anchored position the offset of the rect's own bottom-left corner, which the scroll
        // checks below rely on.
        rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rt->SetPivot(Vector2(0.0f));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(min);
        return go;
    }
    void Step(float dt) { PerFrame().Update(dt, dt); }
    GameObject* canvasObject = nullptr;
};

TEST_F(UiCasesTest, FloatPropertiesOfUiCameraAndAudioTweenFromTheirStartToTheResult) {
    GameObject* go = Box("panel", nullptr, {0, 0}, {100, 100});
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* layout = go->AddComponent<LayoutElement>();
    auto* label = Box("label", go->transform(), {0, 0}, {100, 20})->AddComponent<Text>();
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    auto* music = GameObject::Create("music")->AddComponent<engine::AudioSource>();
    // Only the values that need a particular start are set. The alphas and the volume are left
    // alone: their 0.5 half way to 0 relies on a default of 1.
    image->SetFillAmount(0.0f);
    layout->preferredHeight_ = 10.0f;
    label->fontSize = 10.0f;
    camera->orthographicSize = 5.0f;
    camera->fieldOfView = 60.0f;

    // The case is created by a function, so it takes its start value when the loop reaches its row
    // and runs alone. `half` is the value after 0.5 of 1 s, for example 5 + (7 - 5) * 0.5 = 6 for
    // the camera size.
    struct Row {
        const char* name;
        std::function<TweenCasePtr()> start;
        std::function<float()> read;
        float half, end;
    };
    const Row rows[] = {
        {"graphic alpha", [&] { return GraphicTweenCases::DOFade(image, 0.0f, 1.0f); },
         [&] { return image->color.a; }, 0.5f, 0.0f},
        {"group alpha", [&] { return UITweenCases::DOFade(group, 0.0f, 1.0f); }, [&] { return group->alpha; }, 0.5f,
         0.0f},
        {"preferred height", [&] { return UITweenCases::DOPreferredHeight(layout, 30.0f, 1.0f); },
         [&] { return layout->preferredHeight_; }, 20.0f, 30.0f},
        {"fill amount", [&] { return ImageTweenCases::DOFillAmount(image, 1.0f, 1.0f); },
         [&] { return image->fillAmount(); }, 0.5f, 1.0f},
        {"font size", [&] { return TextTweenCases::DOFontSize(label, 20.0f, 1.0f); },
         [&] { return label->fontSize; }, 15.0f, 20.0f},
        {"text alpha", [&] { return TextTweenCases::DOFade(label, 0.0f, 1.0f); }, [&] { return label->color.a; },
         0.5f, 0.0f},
        {"camera size", [&] { return CameraTweenCases::DOSize(camera, 7.0f, 1.0f); },
         [&] { return camera->orthographicSize; }, 6.0f, 7.0f},
        {"volume", [&] { return AudioTweenCases::DOVolume(music, 0.0f, 1.0f); }, [&] { return music->volume; },
         0.5f, 0.0f},
        {"field of view", [&] { return CameraTweenCases::DOFieldOfView(camera, 40.0f, 1.0f); },
         [&] { return camera->fieldOfView; }, 50.0f, 40.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.start()->IsActive());
        Step(0.5f);
        EXPECT_FLOAT_EQ(r.read(), r.half);
        // 0.5 + 0.5 is exact in floating point, so the case finishes in this step and nothing
        // carries over into the next row.
        Step(0.5f);
        EXPECT_FLOAT_EQ(r.read(), r.end);
    }
}

TEST_F(UiCasesTest, ColoursTweenPerChannel) {
    auto* image = Box("panel", nullptr, {0, 0}, {100, 100})->AddComponent<Image>();
    auto* label = Box("label", nullptr, {0, 0}, {100, 20})->AddComponent<Text>();
    image->color = Color::black();
    label->color = Color(1, 1, 1, 0);
    // From black, the targets 1, 0.5 and 0 give 0.5, 0.25 and 0 half way, while alpha is 1 at both
    // ends. The label runs the other way and gains alpha from 0 at the same time.
    GraphicTweenCases::DOColor(image, Color(1, 0.5f, 0, 1), 1.0f);
    TextTweenCases::DOColor(label, Color(0, 0, 0, 1), 1.0f);
    Step(0.5f);
    EXPECT_EQ(image->color, Color(0.5f, 0.25f, 0, 1));
    EXPECT_EQ(label->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

// A world sprite: any component with a colour.
struct Decal : engine::Component {
    Color color = Color::white();
};

TEST_F(UiCasesTest, WorldSpritesTweenTheirColourOrAlpha) {
    auto* decal = GameObject::Create("blood")->AddComponent<Decal>();
    // White to red changes only green and blue, so these two read 0.5 half way.
    SpriteRendererTweenCases::DOColor(decal, Color(1, 0, 0, 1), 1.0f);
    Step(0.5f);
    EXPECT_EQ(decal->color, Color(1, 0.5f, 0.5f, 1));
    Step(0.5f);
    // Started once the colour case is over. It must touch alpha alone: a quarter of the way from 1
    // to 0 is 0.75, and the red stays.
    SpriteRendererTweenCases::DOFade(decal, 0.0f, 1.0f);
    Step(0.25f);
    EXPECT_EQ(decal->color, Color(1, 0, 0, 0.75f));
}

TEST_F(UiCasesTest, MaterialsAndPropertyBlocksTweenValuesById) {
    const int base = engine::Shader::BaseColorId();
    const int dissolve = engine::Shader::PropertyToID("_Dissolve");
    auto shared = std::make_shared<engine::Material>(Color::black());
    shared->SetFloat(dissolve, 1.0f);
    // The cases get a raw pointer and do not keep the material alive, which lets the test release
    // it under them later.
    MaterialTweenCases::DOColor(shared.get(), base, Color::white(), 1.0f);
    MaterialTweenCases::DoFloat(shared.get(), dissolve, 0.0f, 1.0f);

    auto* renderer = engine::CreatePrimitive(engine::PrimitiveType::Cube, "crate")->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    renderer->sharedMaterial = shared;
    engine::MaterialPropertyBlock given;
    // `given` supplies the start values: blue for the emission colour, and 0 for alpha, which it
    // does not contain.
    given.SetColor(engine::Shader::EmissionColorId(), Color(0, 0, 1, 1));
    RendererTweenCases::DOPropertyBlockColor(renderer, engine::Shader::EmissionColorId(), given, Color(1, 0, 1, 1),
                                             1.0f);
    // The two cases must merge their writes. If each put back its own copy of `given`, the later
    // one would reset the other's property to its start.
    RendererTweenCases::DOPropertyBlockFloat(renderer, engine::Shader::AlphaId(), given, 1.0f, 1.0f);

    Step(0.5f);
    EXPECT_EQ(shared->GetColor(base), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(shared->GetFloat(dissolve), 0.5f);
    engine::MaterialPropertyBlock now;
    renderer->GetPropertyBlock(now);
    EXPECT_EQ(now.GetColor(engine::Shader::EmissionColorId()), Color(0.5f, 0, 1, 1));
    EXPECT_FLOAT_EQ(now.GetFloat(engine::Shader::AlphaId()), 0.5f);  // both cases write the same block
    EXPECT_FALSE(now.HasColor(base));                                 // the shared material stays shared

    shared.reset();  // the material goes: its cases end, the renderer's go on
    // The renderer holds the second reference, so the material is destroyed only when this one is
    // dropped too.
    renderer->sharedMaterial.reset();
    Step(0.5f);
    renderer->GetPropertyBlock(now);
    EXPECT_EQ(now.GetColor(engine::Shader::EmissionColorId()), Color(1, 0, 1, 1));
    EXPECT_EQ(PerFrame().tweensCount(), 0);
}

TEST_F(UiCasesTest, RectanglesMoveResizeArcAndShake) {
    GameObject* go = Box("card", nullptr, {10, 20}, {100, 50});
    RectTransform* rect = RectOf(go);
    auto* image = go->AddComponent<Image>();

    // The image serves as a handle to the RectTransform on its object. An anchored position has
    // only x and y, so the third component goes to the local z: half way from 0 to -6 is -3.
    RectTransformTweenCases::DOAnchoredPosition(image, Vector3(30, 40, -6), 1.0f);
    Step(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(20, 30));
    EXPECT_FLOAT_EQ(rect->localPosition().z, -3.0f);
    Step(0.5f);

    // The factor applies to the size at the start: 100x50 becomes 200x100, passing 150x75 half
    // way.
    RectTransformTweenCases::DOSizeScale(rect, 2.0f, 1.0f);
    Step(0.5f);
    EXPECT_EQ(rect->sizeDelta(), Vector2(150, 75));
    Step(0.5f);
    EXPECT_EQ(rect->sizeDelta(), Vector2(200, 100));

    // The y end is scaled by the curve at the raw progress: here a constant 2 until the very end.
    rect->SetAnchoredPosition({0, 0});
    RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(rect, {100, 10},
                                                                  engine::AnimationCurve::Constant(0, 1, 2), 1.0f);
    Step(0.5f);
    // At 0.5 the y end is 10 * 2 = 20, and half way from 0 to 20 is 10. At completion the plain
    // result is written, so y stays at 10 and does not jump to 20.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(50, 10));
    Step(0.5f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 10));

    RectTransformTweenCases::DOAnchoredPositionShake(rect, 8.0f, 1.0f);
    for (int i = 0; i < 9; ++i) {
        Step(0.1f);
        EXPECT_LE(glm::length(rect->anchoredPosition() - Vector2(100, 10)), 8.0f + 1e-4f);
    }
    // Overruns the 0.1 s that is left, so the rounding of nine added steps cannot keep the case
    // from finishing and restoring the position.
    Step(0.2f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100, 10));
}

TEST_F(UiCasesTest, SnappingScrollsTheTargetOntoTheViewportAlongTheScrollAxes) {
    GameObject* view = Box("View", nullptr, {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", view->transform(), {0, -400}, {200, 600});
    scroll->content = RectOf(content);
    scroll->horizontal = false;
    scroll->inertia = false;
    // The first snap puts the content at 10 - 500 = -490, where its 600 units reach up only to 110
    // in a view 200 high. A movement type that keeps the view filled would pull it back.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // Starts at -400 + 500 = 100 above the view's bottom. The x of 30 is there to show that a
    // vertical view ignores it.
    RectTransform* target = RectOf(Box("Row", content->transform(), {30, 500}, {200, 50}));
    Frames(1);

    TweenExtensions::SnapToTarget(scroll, target, 0.25f, 0.0f, 10.0f);
    // 20 frames are about 0.33 s, enough for the 0.25 s run to end.
    Frames(20);
    EXPECT_NEAR(target->position().y, view->transform()->position().y + 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().x, 0.0f);  // not along x: the view scrolls vertically

    TweenExtensions::DoSnapTargetTop(scroll, target, 0.25f);
    Frames(20);
    // The row's position is its bottom edge, so adding its height of 50 gives the top edge, which
    // is what this snap aligns with the view's bottom.
    EXPECT_NEAR(target->position().y + 50.0f, view->transform()->position().y, 1e-3f);

    EXPECT_FALSE(TweenExtensions::SnapToTarget(scroll, nullptr, 0.25f)->IsActive());
}

TEST_F(UiCasesTest, LoopingComponentsDriveRectanglesGraphicsAndGroups) {
    GameObject* go = nullptr;
    {
        // The components start their tweens themselves, so target and type are filled in within
        // the scope, before any frame runs.
        engine::BuildScope scope;
        go = Box("badge", nullptr, {0, 0}, {50, 50});
        auto* image = go->AddComponent<Image>();
        image->color = Color::black();
        go->AddComponent<CanvasGroup>();
        auto* move = go->AddComponent<AnchoredPositionTweenBehavior>();
        move->target = Vector3(40, 0, 0);
        move->type = TweenTargetType::To;
        auto* tint = go->AddComponent<ColorTweenBehavior>();
        tint->target = Color::white();
        tint->type = TweenTargetType::To;
        auto* fade = go->AddComponent<FadeTweenBehavior>();
        fade->target = 0.0f;
        fade->type = TweenTargetType::To;
    }
    Frames(30);  // half of the one-second runs
    EXPECT_NEAR(RectOf(go)->anchoredPosition().x, 20.0f, 1e-3f);
    EXPECT_NEAR(go->GetComponent<Image>()->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(go->GetComponent<CanvasGroup>()->alpha, 0.5f, 1e-3f);
    // 61 frames in all, one more than a second needs, so rounding cannot leave the runs just short
    // of their ends.
    Frames(31);
    EXPECT_FLOAT_EQ(RectOf(go)->anchoredPosition().x, 40.0f);
    EXPECT_EQ(go->GetComponent<Image>()->color, Color::white());
    EXPECT_FLOAT_EQ(go->GetComponent<CanvasGroup>()->alpha, 0.0f);
}

}  // namespace
