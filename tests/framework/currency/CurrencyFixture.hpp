#pragma once
// A fresh engine with a save container in a folder of its own and a currency database made in code.
#include <memory>
#include <string>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/save/SaveController.hpp"

class CurrencyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        database = MakeDatabase(250);
    }
    void TearDown() override {
        engine::Loop::Reset();
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    static Corvane::CurrencyDatabase* MakeDatabase(int defaultAmount, int entries = 1) {
        auto db = std::make_unique<Corvane::CurrencyDatabase>();
        db->SetIdentity("CurrencyDatabase", "TestCurrencies");
        for (int i = 0; i < entries; ++i) db->currencies.emplace_back().defaultAmount = defaultAmount + i;
        return static_cast<Corvane::CurrencyDatabase*>(engine::AssetDatabase::Add(std::move(db)));
    }
    // Saves, ends the run and starts the next one on the same folder (the database stays loaded).
    void NextRun() {
        Corvane::SaveController::Save(true, false);
        engine::Loop::Reset();
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
    }
    static constexpr Corvane::CurrencyType kCoins = Corvane::CurrencyType::Coins;

    Corvane::CurrencyDatabase* database = nullptr;
};
