/*
 * Brings up a running camp in two stages: SetUp prepares the content, the save store, the screen
 * size and the clock, then StartCamp makes the services, loads the scene and fills in the
 * inventory and screen pointers. The gap between the two is where a test stores values or changes
 * the hour, so that the scene opens with them. From then on a test injects touches, advances
 * frames and reads back toasts, playing clips and log lines.
 */
#pragma once
// The camp scene as the game builds it, from the shipped content, with the services the start-up would
// have made (tween engine, event system, sound) and a private data folder. Time is driven by the frames.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "camp/scene/CampMenu.hpp"
#include "camp/scene/LocalClock.hpp"
#include "camp/scene/MainSceneManager.hpp"
#include "camp/warehouse/CwarehouseUI.hpp"
#include "content/Game.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "engine/ui/UI.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/inventory/InventoryManager.hpp"

class CampSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        // The folder is set first, so the store starts over on this test's own files.
        engine::KeyValueSave::Reset();
        content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
        engine::Screen::SetSize(1280, 720);
        // The lambda captures the fixture, not the numbers, so a test can change hour or minute at
        // any time and the next reading of the clock sees it.
        LocalClock::Set([this] { return LocalTime{6, 1, hour, minute}; });
    }

    // Scene 1 after its first frames: the inventory loaded, every component started.
    void StartCamp() {
        {
            engine::BuildScope scope;
            engine::GameObject* services = engine::GameObject::Create("[Services]");
            // The services are made before the scene and must outlive the load of scene 1 below.
            engine::DontDestroyOnLoad(services);
            services->AddComponent<Corvane::Tween>()->Init(300, 30, 30, false);
            engine::GameObject::Create("EventSystem", services->transform())->AddComponent<engine::ui::EventSystem>();
        }
        Corvane::AudioController::Init(nullptr, engine::AssetDatabase::TryGet<Corvane::AudioClips>("AudioClips"), 4);
        engine::SceneManager::LoadScene(1);
        engine::Loop::Frame();  // built at the end of this frame
        engine::Loop::Frame();  // started
        inventory = InventoryManager::Instance();
        // A failed ASSERT in a helper returns from that helper alone; the calling test goes on
        // unless it checks for itself.
        ASSERT_NE(inventory, nullptr);
        screen = CwarehouseUI::Instance();
        ASSERT_NE(screen, nullptr);
    }

    static const InventoryItem* ItemTitled(const std::string& title) {
        return engine::AssetDatabase::Get<engine::DataLibrary>("MainData")->GetByTitle<InventoryItem>(title);
    }
    static InventoryCell Cell(const std::string& title, int quantity = 1, int health = 0) {
        InventoryCell cell = NewCell();
        cell->ItemData = ItemTitled(title);
        cell->Quantity = quantity;
        cell->Health = health;
        return cell;
    }
    static std::vector<std::string> Titles(const InventoryList& list) {
        std::vector<std::string> out;
        for (const InventoryCell& c : list) out.push_back(c->IsEmpty() ? "" : c->ItemData->title());
        return out;
    }

    static void RunFor(float seconds) { engine::Loop::RunSeconds(seconds); }
    // The warehouse screen fully open.
    void OpenWarehouse() {
        screen->Open();
        RunFor(0.3f);
        ASSERT_EQ(screen->panel().state(), CampPanel::State::Open);
    }

    // The toasts on screen, newest last.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        // Without a toast service the list stays empty, so a missing service and a quiet one look
        // the same to the caller.
        if (Corvane::MessageUI* ui = Corvane::MessageUI::Instance())
            for (const auto& item : ui->MessageUI_Items)
                if (item && item->gameObject()->activeSelf()) out.push_back(item->text());
        return out;
    }
    static bool Toasted(const std::string& text) {
        const std::vector<std::string> shown = Toasts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    static bool Played(const std::string& clip) {
        for (const auto& c : Corvane::AudioController::audioSourcesPool())
            if (c.audioSource && c.audioSource->isPlaying() && c.audioSource->clip &&
                c.audioSource->clip->name() == clip)
                return true;
        return false;
    }
    // Saves are counted by their log lines, so clearing the log also restarts this count.
    static int Saves() { return engine::Log::Count("存档"); }

    // The screen point of a UI object's middle, in whole pixels.
    static engine::Vector2 At(const engine::Component* c) {
        return glm::round(engine::ui::RectOf(c)->worldRect().center());
    }
    static void Tap(engine::Vector2 p) {
        // Press and release get a frame each, so the UI sees them as two separate states of the
        // finger.
        engine::Input::InjectTouchDown(0, p);
        engine::Loop::Frame();
        engine::Input::InjectTouchUp(0, p);
        engine::Loop::Frame();
    }
    // Press at `from`, move to `to` in even steps, release there.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        engine::Input::InjectTouchDown(0, from);
        engine::Loop::Frame();
        // Counting from 1 to steps puts the last move exactly on `to` before the release: 80
        // pixels in 8 steps go 10, 20, up to 80. A steps value of 0 would skip the moves.
        for (int i = 1; i <= steps; ++i) {
            engine::Input::InjectTouchMove(0, from + (to - from) * float(i) / float(steps));
            engine::Loop::Frame();
        }
        engine::Input::InjectTouchUp(0, to);
        engine::Loop::Frame();
    }

    int hour = 12, minute = 0;
    // Both stay null until StartCamp has run, so OpenWarehouse, which goes through screen, needs
    // that call first.
    InventoryManager* inventory = nullptr;
    CwarehouseUI* screen = nullptr;
};
