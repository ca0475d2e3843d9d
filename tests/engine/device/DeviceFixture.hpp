#pragma once
#include <memory>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/device/DeviceSettings.hpp"

// A fresh engine with a device described by the test.
struct DeviceTest : EngineTest {
    engine::DeviceSettings& Device() {
        if (!settings_) {
            auto s = std::make_unique<engine::DeviceSettings>();
            s->SetIdentity("DeviceSettings", "TestDevice");
            settings_ = s.get();
            engine::AssetDatabase::Add(std::move(s));
        }
        return *settings_;
    }
    void TearDown() override {
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }

private:
    engine::DeviceSettings* settings_ = nullptr;
};
