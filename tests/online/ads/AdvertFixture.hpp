#pragma once
// A live ADManager over the hand-driven advert SDK, its placement "reward-1".
#include <memory>
#include <string>

#include "EngineTest.hpp"
#include "engine/sdk/ManualAdvertSdk.hpp"
#include "online/ads/ADManager.hpp"

struct AdvertFixture : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        sdk = new engine::ManualAdvertSdk;
        engine::AdvertSdk::SetInstance(std::unique_ptr<engine::AdvertSdk>(sdk));
        ads = MakeService("ADManager");
    }
    static ADManager* MakeService(const char* name) {
        auto* ads = engine::GameObject::Create(name)->AddComponent<ADManager>();
        ads->AppId = "app-1";
        ads->AppKey = "key-very-secret";
        ads->Auto_rewardvideo = "reward-1";
        return ads;
    }
    // The SDK answered the first press; the placement is registered.
    void Initialised() {
        ADManager::Show(owner(), [] {});
        sdk->CompleteInit(true);
    }
    // An object the reward belongs to.
    engine::GameObject* owner() {
        if (!owner_) owner_ = engine::GameObject::Create("Chest");
        return owner_.get();
    }
    static void RunRealSeconds(float seconds) {
        const float end = engine::Time::realtimeSinceStartup() + seconds;
        while (engine::Time::realtimeSinceStartup() < end - 1e-4f) engine::Loop::Frame();
    }

    engine::ManualAdvertSdk* sdk = nullptr;
    ADManager* ads = nullptr;
    engine::Ref<engine::GameObject> owner_;
};
