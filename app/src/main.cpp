// holdout: the game. Wires the content's scenes into the frame loop, headless or in a window.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Options.hpp"
#include "content/Game.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Report.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/ui/RectTransformUtility.hpp"

namespace {

bool WriteReport(const std::string& path) {
    nlohmann::json r = engine::Report::Build();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    r["scene"] = {{"index", scene->buildIndex()}, {"name", scene->name()}};
    r["frames"] = engine::Time::frameCount();
    r["gameTime"] = engine::Time::time();
    r["realTime"] = engine::Time::realtimeSinceStartup();
    std::ofstream out(path, std::ios::trunc);
    out << r.dump(2) << "\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (auto err = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), opt)) {
        std::fprintf(stderr, "holdout: %s\n%s", err->c_str(), Usage());
        return 2;
    }

    engine::Log::SetEcho(opt.verbose);
    if (!opt.logFile.empty() && !engine::Log::SetFile(opt.logFile)) {
        std::fprintf(stderr, "holdout: cannot open log file %s\n", opt.logFile.c_str());
        return 1;
    }
    if (!opt.dataDir.empty()) engine::Application::SetPersistentDataPath(opt.dataDir);
    if (!opt.contentDir.empty()) engine::Application::SetContentPath(opt.contentDir);
    engine::Random::InitState(opt.seed.value_or(0));

    if (!opt.headless) {
        // The window arrives with the renderer; until then every run is headless.
        engine::Log::Warning("No window in this build: running headless.");
    }
    engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});

    content::Install(engine::Application::contentPath());
    engine::ui::RectTransformUtility::InstallScriptTargets();
    if (!opt.scriptFile.empty() && !engine::InputScript::LoadFile(opt.scriptFile)) {
        std::fprintf(stderr, "holdout: cannot use script %s (see the log)\n", opt.scriptFile.c_str());
        engine::Loop::Reset();
        return 1;
    }
    engine::SceneManager::LoadScene(0);

    if (opt.frames)
        engine::Loop::RunFrames(*opt.frames);
    else if (opt.seconds)
        engine::Loop::RunSeconds(*opt.seconds);
    else
        while (!engine::Application::quitRequested()) engine::Loop::Frame();

    if (!engine::Application::quitRequested()) {
        engine::Application::Quit();
        engine::Loop::Frame();  // delivers OnApplicationQuit
    }
    bool ok = opt.reportFile.empty() || WriteReport(opt.reportFile);
    engine::Loop::Reset();
    if (!ok) {
        std::fprintf(stderr, "holdout: cannot write report %s\n", opt.reportFile.c_str());
        return 1;
    }
    return 0;
}
