#pragma once
// A fresh headless engine for every test: nothing leaks from one test into the next.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Loop::Reset();
        engine::Log::Clear();
        engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});
        engine::Random::InitState(12345);
    }
    void TearDown() override {
        engine::Loop::Reset();
        if (!tempDir_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(tempDir_, ec);
        }
    }
    // A private, empty folder for files this test writes.
    const std::string& TempDir() {
        if (tempDir_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            tempDir_ = (std::filesystem::temp_directory_path() /
                        ("holdout-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                         std::to_string(::getpid())))
                           .string();
            std::filesystem::remove_all(tempDir_);
            std::filesystem::create_directories(tempDir_);
        }
        return tempDir_;
    }

private:
    std::string tempDir_;
};
