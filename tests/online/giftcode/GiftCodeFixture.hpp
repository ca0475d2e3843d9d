#pragma once
// A logged-in account holder whose gift-code host is the local HTTPS service, on an Android device, with
// the coins it pays, the toasts it shows and the sounds it plays written down.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "GiftCodeService.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/device/NativeToast.hpp"
#include "engine/net/Http.hpp"
#include "engine/sdk/ManualPlatformSdk.hpp"
#include "framework/audio/AudioClips.hpp"
#include "framework/audio/AudioController.hpp"
#include "online/login/LoginManager.hpp"

inline GiftCodeService* g_service = nullptr;

struct GiftCodeFixture : EngineTest {
    static void SetUpTestSuite() {
        g_service = new GiftCodeService;
        ASSERT_TRUE(g_service->Start()) << "could not start the local HTTPS service";
    }
    static void TearDownTestSuite() {
        g_service->Stop();
        delete g_service;
    }
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Http::SetCaFile(g_service->peer().cert());
        engine::PlatformSdk::SetInstance(std::make_unique<engine::ManualPlatformSdk>());
        clips = std::make_unique<Corvane::AudioClips>();
        clips->出售 = engine::AudioClip::Create("出售", 1, 1000, std::vector<float>(30000, 0.1f));
        clips->buttonSound = engine::AudioClip::Create("buttonSound", 1, 1000, std::vector<float>(30000, 0.1f));
        Corvane::AudioController::Init(nullptr, clips.get(), 4);

        login = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
        Configure();
        LoginManager::SetGiftCodePayout([this](int32_t coins) { paid.push_back(coins); });
    }
    // The account as SetUp leaves it, nothing paid, the log empty.
    void Configure() {
        engine::Log::Clear();
        paid.clear();
        login->Vossik_clientId = "client-7";
        login->Vossik_clientToken = "token-very-secret";
        login->nonce_str = "Hq7zK";
        login->cdkHost = g_service->peer().Origin();
        login->cdkTimeoutSeconds = 5.0f;
        login->Init();
        login->ID = "u-1";
    }

    // Sends `code` and runs frames until its answer was handled (or 15 s of wall time).
    void Redeem(const std::string& code) {
        login->ActivateVossikCDK(code);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (login->cdkRequestRunning() && std::chrono::steady_clock::now() < giveUp) {
            engine::Http::WaitForActivity(20);
            engine::Loop::Frame();
        }
    }
    // The native toasts shown so far, waiting for the queued ones.
    std::vector<std::string> Toasts() {
        for (int i = 0; i < 1000 && engine::NativeToast::queued() > 0; ++i) engine::Loop::Frame();
        engine::Loop::Frame();
        std::vector<std::string> shown;
        for (const auto& line : engine::Log::Lines())
            if (line.text.rfind("[Native Toast] ", 0) == 0) shown.push_back(line.text.substr(15));
        return shown;
    }
    // In-game toasts: the test has no toast service, so each one is a warning line naming its text.
    static int InGameToasts(const std::string& text) {
        return engine::Log::Count("There's no MessageUI in this scene. Not shown: " + text);
    }
    int SalesSounding() const {
        int n = 0;
        for (const auto& source : Corvane::AudioController::audioSourcesPool())
            if (source.audioSource && source.audioSource->isPlaying() && source.audioSource->clip == clips->出售) ++n;
        return n;
    }

    LoginManager* login = nullptr;
    std::vector<int32_t> paid;
    std::unique_ptr<Corvane::AudioClips> clips;
};
