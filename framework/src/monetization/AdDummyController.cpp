#include "framework/monetization/AdDummyController.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Corvane {
namespace {

namespace ui = engine::ui;

// Places the object purely by anchors, given as fractions of the parent. Zero size delta and
// offset make its edges fall exactly on them: 0.93 to 1 in height is the top 7%, about 134 units
// of a 1920-unit canvas.
ui::RectTransform* Area(engine::GameObject* go, engine::Vector2 min, engine::Vector2 max) {
    ui::RectTransform* rt = ui::RectOf(go);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta(engine::Vector2(0.0f));
    rt->SetAnchoredPosition(engine::Vector2(0.0f));
    return rt;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::GameObject* go = ui::CreateUIObject(name, parent);
    go->AddComponent<ui::Image>()->color = color;
    return go;
}

void Label(engine::Transform* parent, const std::string& text, float size) {
    engine::GameObject* go = ui::CreateUIObject("Text", parent);
    ui::RectOf(go)->StretchToParent();
    auto* label = go->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = size;
    label->alignment = ui::TextAnchor::MiddleCenter;
    // The text covers its whole parent, so it must let pointer hits through to the button beneath.
    label->raycastTarget = false;
}

ui::Button* Button(const std::string& text, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max) {
    // The panel's Image gives the button a graphic that can receive pointer hits.
    engine::GameObject* go = Panel(text, parent, engine::Color(0.3f, 0.3f, 0.3f, 1.0f));
    Area(go, min, max);
    Label(go->transform(), text, 40.0f);
    return go->AddComponent<ui::Button>();
}

}  // namespace

AdDummyController* AdDummyController::Create(BannerPosition position) {
    engine::GameObject* root = ui::CreateUIObject("[ADS DUMMY CANVAS]");
    engine::DontDestroyOnLoad(root);
    // The high order draws the ads above canvases with a lower one.
    root->AddComponent<ui::Canvas>()->sortingOrder = 9999;
    auto* scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = engine::Vector2(1080, 1920);
    root->AddComponent<ui::GraphicRaycaster>();
    auto* self = root->AddComponent<AdDummyController>();

    engine::GameObject* banner = Panel("Banner", root->transform(), engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
    if (position == BannerPosition::Top)
        Area(banner, engine::Vector2(0, 0.93f), engine::Vector2(1, 1));
    else
        Area(banner, engine::Vector2(0, 0), engine::Vector2(1, 0.07f));
    Label(banner->transform(), "TEST BANNER", 40.0f);

    engine::GameObject* interstitial = Panel("Interstitial", root->transform(), engine::Color(0, 0, 0, 0.95f));
    ui::RectOf(interstitial)->StretchToParent();
    Label(interstitial->transform(), "TEST INTERSTITIAL", 60.0f);
    self->interstitialClose_ = Button("CLOSE", interstitial->transform(), {0.3f, 0.1f}, {0.7f, 0.18f});

    engine::GameObject* video = Panel("Rewarded Video", root->transform(), engine::Color(0, 0, 0, 0.95f));
    ui::RectOf(video)->StretchToParent();
    Label(video->transform(), "TEST REWARDED VIDEO", 60.0f);
    engine::GameObject* title = ui::CreateUIObject("Title", video->transform());
    Area(title, {0, 0.8f}, {1, 0.9f});
    Label(title->transform(), "Rewarded Video", 50.0f);
    self->rewardButton_ = Button("GET REWARD", video->transform(), {0.1f, 0.1f}, {0.45f, 0.18f});
    self->rewardClose_ = Button("CLOSE", video->transform(), {0.55f, 0.1f}, {0.9f, 0.18f});

    self->banner_ = banner;
    self->interstitial_ = interstitial;
    self->rewardedVideo_ = video;
    // Closing an interstitial counts as success. For the rewarded video the button decides: GET
    // REWARD reports true, CLOSE reports false.
    self->interstitialClose_->onClick.Add(self, [self] { self->Close(self->interstitial_.get(), true); });
    self->rewardButton_->onClick.Add(self, [self] { self->Close(self->rewardedVideo_.get(), true); });
    self->rewardClose_->onClick.Add(self, [self] { self->Close(self->rewardedVideo_.get(), false); });
    for (engine::GameObject* panel : {banner, interstitial, video}) panel->SetActive(false);
    return self;
}

void AdDummyController::ShowBanner() {
    if (banner_) banner_->SetActive(true);
}

void AdDummyController::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

// Both full-screen ads share the single pending_ slot, so a new show replaces the callback held
// there.
void AdDummyController::ShowInterstitial(Result onClosed) {
    pending_ = std::move(onClosed);
    if (interstitial_) interstitial_->SetActive(true);
}

void AdDummyController::ShowRewardedVideo(Result onClosed) {
    pending_ = std::move(onClosed);
    if (rewardedVideo_) rewardedVideo_->SetActive(true);
}

void AdDummyController::Close(engine::GameObject* panel, bool result) {
    if (panel) panel->SetActive(false);
    // The callback is moved out and the slot emptied before the call, so a callback that opens
    // another ad can store its own without losing it afterwards.
    Result done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(result);
}

}  // namespace Corvane
