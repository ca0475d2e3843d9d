// holdout: the game. Wires the content's scenes into the frame loop, headless or in a window.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Options.hpp"
#include "content/Game.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Report.hpp"
#include "engine/core/Screen.hpp"
#include "engine/gl/Graphics.hpp"
#include "engine/gl/Window.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/storage/FolderLock.hpp"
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

// Windowed runs follow the real clock and hold the target frame rate by sleeping.
void UseRealTime() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    engine::Loop::SetRealClock([start] { return std::chrono::duration<double>(Clock::now() - start).count(); });
    engine::Loop::SetFramePacer([next = Clock::now()](double) mutable {
        int fps = engine::Application::targetFrameRate();
        if (fps <= 0) return;
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        auto now = Clock::now();
        if (next < now) next = now;  // late: do not try to catch up
        std::this_thread::sleep_until(next);
    });
}

bool OpenWindow(const Options& opt, bool hidden) {
    const engine::RenderSettings& settings = engine::RenderSettings::Current();
    engine::gl::WindowOptions w;
    w.title = settings.windowTitle;
    w.width = opt.size ? opt.size->first : settings.windowWidth;
    w.height = opt.size ? opt.size->second : settings.windowHeight;
    w.hidden = hidden;
    if (!engine::gl::Window::Open(w)) {
        std::fprintf(stderr, "holdout: no display to open a window on (set DISPLAY, or run with --headless)\n");
        return false;
    }
    if (!engine::gl::Graphics::Start()) {
        std::fprintf(stderr, "holdout: the renderer did not start (see the log)\n");
        engine::gl::Window::Close();
        return false;
    }
    return true;
}

void CloseWindow() {
    engine::gl::Graphics::Stop();
    engine::gl::Window::Close();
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

    if (!opt.dataDir.empty()) engine::Application::SetPersistentDataPath(opt.dataDir);
    // Held for the whole run, before anything reads or writes the player's files: two games on one
    // folder would throw away each other's saves.
    engine::FolderLock dataLock;
    const std::string& dataDir = engine::Application::persistentDataPath();
    std::string lockError;
    switch (dataLock.Acquire(dataDir, &lockError)) {
        case engine::FolderLock::Status::Held: break;
        case engine::FolderLock::Status::Busy:
            std::fprintf(stderr, "holdout: another game is running on the data folder %s\n", dataDir.c_str());
            return 1;
        case engine::FolderLock::Status::Failed:
            std::fprintf(stderr, "holdout: cannot lock the data folder %s: %s\n", dataDir.c_str(), lockError.c_str());
            return 1;
    }

    engine::Log::SetEcho(opt.verbose);
    if (!opt.logFile.empty() && !engine::Log::SetFile(opt.logFile)) {
        std::fprintf(stderr, "holdout: cannot open log file %s\n", opt.logFile.c_str());
        return 1;
    }
    if (!opt.contentDir.empty()) engine::Application::SetContentPath(opt.contentDir);
    engine::Random::InitState(opt.seed.value_or(0));

    const bool screenshot = !opt.screenshotFile.empty();
    const bool window = screenshot || !opt.headless;
    // Screenshots draw for real but keep the headless frame timing, so the same frames give the same picture;
    // a fixed-step window does the same for a whole run.
    const bool stepped = !window || screenshot || opt.fixedStep;
    engine::Loop::Configure(engine::LoopConfig{stepped, 1.0 / 60.0});
    if (opt.size) engine::Screen::SetSize(opt.size->first, opt.size->second);

    content::Install(engine::Application::contentPath());
    if (window && !OpenWindow(opt, screenshot)) {
        engine::Loop::Reset();
        return 1;
    }
    if (window && !screenshot) {
        // A stepped window draws as fast as it can: on a software renderer that is slower than real time.
        if (!stepped) UseRealTime();
        // Sound only where a player listens; no device is no error.
        if (!engine::Audio::OpenDevice()) engine::Log::Warning("No audio device: the game runs silent.");
    }
    engine::ui::RectTransformUtility::InstallScriptTargets();
    if (!opt.scriptFile.empty() && !engine::InputScript::LoadFile(opt.scriptFile)) {
        std::fprintf(stderr, "holdout: cannot use script %s (see the log)\n", opt.scriptFile.c_str());
        engine::Loop::Reset();
        CloseWindow();
        return 1;
    }
    engine::SceneManager::LoadScene(0);

    if (opt.frames || screenshot)
        engine::Loop::RunFrames(opt.frames.value_or(1));
    else if (opt.seconds)
        engine::Loop::RunSeconds(*opt.seconds);
    else
        while (!engine::Application::quitRequested()) engine::Loop::Frame();
    bool shotOk = !screenshot || engine::gl::Graphics::SaveScreenshot(opt.screenshotFile);

    if (!engine::Application::quitRequested()) {
        engine::Application::Quit();
        engine::Loop::Frame();  // delivers OnApplicationQuit
    }
    // Read before the reset below forgets them.
    const std::vector<std::string> exitFailures = engine::Application::exitFailures();
    bool ok = opt.reportFile.empty() || WriteReport(opt.reportFile);
    engine::Loop::Reset();
    engine::Audio::CloseDevice();
    CloseWindow();
    for (const std::string& failure : exitFailures) std::fprintf(stderr, "holdout: %s\n", failure.c_str());
    if (!shotOk) {
        std::fprintf(stderr, "holdout: cannot write screenshot %s (see the log)\n", opt.screenshotFile.c_str());
        return 1;
    }
    if (!ok) {
        std::fprintf(stderr, "holdout: cannot write report %s\n", opt.reportFile.c_str());
        return 1;
    }
    return exitFailures.empty() ? 0 : 1;
}
