#pragma once
// A play-through as a player gives it: an input script (a file beside this one) replayed by the real
// `holdout --headless` on a fresh data folder with a fixed seed, on a phone-shaped screen; afterwards the
// player's two files and the run report are read from outside the process.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.hpp"
#include "EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "framework/save/Serializer.hpp"

namespace playthrough {

// One stored cell of a list in progress.json.
struct StoredCell {
    std::string item;
    int quantity = 0;
    int health = 0;
    bool boughtInShop = false;
};

class Playthrough : public EngineTest {
protected:
    static constexpr unsigned kSeed = 20261227;

    std::string Data() {
        const std::string data = TempDir() + "/data";
        std::filesystem::create_directories(data);
        return data;
    }
    std::string LogText() { return childprocess::ReadAll(TempDir() + "/run.log"); }

    // Plays `script` (a file name beside this header) for `seconds` of game time; the report of the run.
    nlohmann::json Play(const std::string& script, double seconds) {
        const std::string report = TempDir() + "/report.json";
        std::filesystem::remove(report);
        const std::vector<std::string> args = {HOLDOUT_EXE,  "--headless",
                                               "--size",     "720x1280",
                                               "--seed",     std::to_string(kSeed),
                                               "--data-dir", Data(),
                                               "--log-file", TempDir() + "/run.log",
                                               "--report",   report,
                                               "--script",   std::string(HOLDOUT_PLAYTHROUGH_DIR) + "/" + script,
                                               "--seconds",  std::to_string(seconds)};
        last = childprocess::Execute(args, TempDir());
        return nlohmann::json::parse(childprocess::ReadAll(report), nullptr, false);
    }

    // progress.json as the game left it.
    nlohmann::json Progress() {
        return nlohmann::json::parse(childprocess::ReadAll(Data() + "/progress.json"), nullptr, false);
    }
    std::vector<StoredCell> Filled(const nlohmann::json& progress, const char* list) {
        std::vector<StoredCell> cells;
        for (const nlohmann::json& c : progress.value(list, nlohmann::json::array()))
            if (!c.value("ItemName", std::string()).empty())
                cells.push_back({c.value("ItemName", std::string()), c.value("Quantity", 0), c.value("Health", 0),
                                 c.value("IsBuyShop", false)});
        return cells;
    }
    // The framework's save container as the next start would read it (records, play time).
    Corvane::GlobalSave SaveContainer() {
        engine::Application::SetPersistentDataPath(Data());
        Corvane::Serializer::Init();
        return Corvane::Serializer::Deserialize("save");
    }
    // Names of the data folder's files that hold `marker`.
    std::vector<std::string> FilesWith(const std::string& marker) {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Data()))
            if (e.path().filename().string().find(marker) != std::string::npos)
                names.push_back(e.path().filename().string());
        return names;
    }
    // Files that a start set aside as unreadable.
    std::vector<std::string> SetAside() { return FilesWith(".corrupt-"); }
    // Today's "month-day", as the supply stores its claim.
    static std::string MonthDay() {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::to_string(local.tm_mon + 1) + "-" + std::to_string(local.tm_mday);
    }

    childprocess::Run last;
};

}  // namespace playthrough
