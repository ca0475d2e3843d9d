#include "StandInScreen.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/ScreenLayer.hpp"

namespace engine::detail {
namespace {

// Keeps the detail line current and takes a notice down when its time is up.
class StandInScreenView final : public Component {
public:
    void Update() override {
        if (detail && text) text->SetText(detail());
        // Zero means no time limit, as for screens made by Open.
        if (until > 0.0f && Time::realtimeSinceStartup() >= until) {
            until = 0.0f;
            Destroy(gameObject());
        }
    }
    std::function<std::string()> detail;
    Ref<ui::Text> text;
    float until = 0.0f;
};

}  // namespace

StandInScreen::~StandInScreen() { Close(); }

void StandInScreen::Open(const std::string& name, const std::string& title, std::function<std::string()> detail,
                         const std::string& button, std::function<void()> onButton) {
    // Keeps to one layer per screen; otherwise the previous one would stay up with nothing left to
    // close it.
    Close();
    GameObject* root = ui::ScreenLayer::Create(name, 10, true);
    ui::ScreenLayer::AddText(root->transform(), title, 72.0f, {0.05f, 0.56f}, {0.95f, 0.66f});
    auto* view = root->AddComponent<StandInScreenView>();
    // Filled at once so the line is not blank until the first update. The function is called here
    // before it is moved into the view below.
    view->text = ui::ScreenLayer::AddText(root->transform(), detail ? detail() : "", 44.0f, {0.05f, 0.42f},
                                          {0.95f, 0.54f});
    view->detail = std::move(detail);
    if (!button.empty()) {
        ui::Button* b = ui::ScreenLayer::AddButton(root->transform(), button, {0.0f, -300.0f}, {460.0f, 120.0f});
        b->onClick.Add(b, [onButton = std::move(onButton)] {
            if (onButton) onButton();
        });
    }
    root_ = root;
}

void StandInScreen::Close() {
    // The layer is absent before the first Open or after an earlier Close, so closing twice does
    // no harm.
    if (root_) Destroy(root_.get());
    root_.reset();
}

bool StandInScreen::isOpen() const { return bool(root_); }

GameObject* StandInScreen::root() const { return root_.get(); }

// No StandInScreen holds the notice, so Close does not reach it; its own view removes it when the
// time is up.
void StandInScreen::Notice(const std::string& text, float seconds) {
    GameObject* root = ui::ScreenLayer::Create("[SDK NOTICE]", 5, false);
    ui::ScreenLayer::AddStrip(root->transform(), text, 40.0f, {0.1f, 0.84f}, {0.9f, 0.9f},
                              Color(0.05f, 0.05f, 0.08f, 0.85f));
    root->AddComponent<StandInScreenView>()->until = Time::realtimeSinceStartup() + seconds;
}

}  // namespace engine::detail
