#pragma once
// The item-panel fixture scene over an inventory of items made in code (rounds that stack by 60, a gun,
// a helmet and a medicine), with pointer input and real-time helpers. Toasts are read from the scene's
// toast service, sounds from the sound service's pool (the clips made here last 30 s, so a
// sound played during a test is still sounding when the test looks).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "content/fixtures/DesUIFixture.hpp"
#include "engine/input/Input.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/currency/CurrencyHelper.hpp"

class DesUITest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        ammo = Item<InventoryItem_Ammo>("9mm", 5, 60);
        gun = Gun("手枪", 1000, 100, "9mm");
        helmet = Item<InventoryItem_Helmet>("钢盔", 600);
        helmet->MaxHealth = 80;
        medicine = Item<InventoryItem_Medicine>("绷带", 50);
        clips = std::make_unique<Corvane::AudioClips>();
        for (auto [field, name] : {std::pair{&clips->buttonSound, "buttonSound"}, {&clips->错误, "错误"},
                                   {&clips->出售, "出售"}, {&clips->修复, "修复"}, {&clips->消费, "消费"}})
            *field = engine::AudioClip::Create(name, 1, 1000, std::vector<float>(30000, 0.1f));
        Corvane::AudioController::Init(nullptr, clips.get(), 4);
    }

    // The scene after its first frame (the inventory has loaded).
    content::DesUIFixture Scene(bool isGame = false, int backpackCells = 8) {
        content::DesUIFixture f = content::BuildDesUIFixture({library, isGame, backpackCells});
        engine::Loop::Frame();
        return f;
    }

    // Frames until `seconds` of real time have passed.
    static void RunFor(float seconds) {
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-4f) engine::Loop::Frame();
    }
    // The whole-pixel screen point nearest a component's middle.
    static engine::Vector2 At(const engine::Component* c) {
        return glm::round(content::DesUIFixture::ScreenPointOf(c));
    }
    static void Tap(engine::Vector2 p, int finger = 0) {
        engine::Input::InjectTouchDown(finger, p);
        engine::Loop::Frame();
        engine::Input::InjectTouchUp(finger, p);
        engine::Loop::Frame();
    }
    // A finger pressed at `from`, moved by `by` in `steps` even frames, lifted there. Whole-pixel points
    // and moves that divide evenly keep every position exact.
    static void Swipe(engine::Vector2 from, engine::Vector2 by, int steps = 6) {
        engine::Input::InjectTouchDown(0, from);
        engine::Loop::Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouchMove(0, from + by * float(i) / float(steps));
            engine::Loop::Frame();
        }
        engine::Input::InjectTouchUp(0, from + by);
        engine::Loop::Frame();
    }

    // The toasts on screen (active items of the scene's toast service), newest first.
    static std::vector<std::string> ToastsShown() {
        std::vector<std::pair<int, std::string>> shown;
        if (Corvane::MessageUI* ui = Corvane::MessageUI::Instance())
            for (const auto& item : ui->MessageUI_Items)
                if (item && item->gameObject()->activeSelf())
                    shown.emplace_back(item->transform()->GetSiblingIndex(), item->text());
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> out;
        for (auto& [index, text] : shown) out.push_back(text);
        return out;
    }
    static bool Toasted(const std::string& text) {
        auto shown = ToastsShown();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    static int Toasts() { return int(ToastsShown().size()); }
    static int Saves() { return engine::Log::Count("存档"); }
    static std::string Coins(int amount) { return Corvane::CurrencyHelper::Format(amount) + "<sprite=0>"; }

    InventoryItem_Ammo* ammo = nullptr;
    InventoryItem_Weapon* gun = nullptr;
    InventoryItem_Helmet* helmet = nullptr;
    InventoryItem_Medicine* medicine = nullptr;
    std::unique_ptr<Corvane::AudioClips> clips;
};
