#include <filesystem>
#include <fstream>
#include <sstream>

#include "DeviceFixture.hpp"
#include "engine/device/Links.hpp"

using namespace engine;

namespace {

using LinksTest = DeviceTest;

TEST_F(LinksTest, OnlyHttpAndHttpsLinksWithAHostAreOpened) {
    std::vector<std::vector<std::string>> launched;
    Links::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/game?id=7&ref=camp", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://user@example.com/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https://:443/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"-https://example.com", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) {
        SCOPED_TRACE(url);
        Log::Clear();
        EXPECT_EQ(Links::IsOpenable(url), openable);
        EXPECT_EQ(Links::Open(url), openable);
        EXPECT_EQ(Log::Contains("[Links] refused", LogLevel::Warning), !openable);
    }
    ASSERT_EQ(launched.size(), 4u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.com/game?id=7&ref=camp"}));
    EXPECT_EQ(Links::opened().size(), 4u);
    // Unprintable characters are shown escaped, not written raw into the log.
    Log::Clear();
    Links::Open("https://example.com/\n--new-window");
    EXPECT_TRUE(Log::Contains("https://example.com/\\x0a--new-window"));
    EXPECT_FALSE(Log::Contains("\n--new-window"));
}

TEST_F(LinksTest, HeadlessRunsLogTheLinkAndLaunchNothing) {
    Device().linkOpener = TempDir() + "/never-run";
    EXPECT_TRUE(Links::Open("https://example.com/"));
    EXPECT_TRUE(Log::Contains("[Links] headless run, not opening https://example.com/", LogLevel::Info));
    EXPECT_EQ(Links::opened(), (std::vector<std::string>{"https://example.com/"}));
}

TEST_F(LinksTest, TheOpenerGetsTheLinkAsOneArgumentThatNoShellReads) {
    // A stand-in opener that writes what it was given, one argument per line.
    const std::string out = TempDir() + "/args.txt";
    const std::string opener = TempDir() + "/opener.sh";
    std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Device().linkOpener = opener;
    Loop::Configure(LoopConfig{false, 1.0 / 60.0});  // a windowed run launches

    const std::string url = "https://example.com/?q=$(touch${IFS}" + TempDir() + "/pwned);x='1'&y=`id`";
    ASSERT_TRUE(Links::Open(url));
    Links::WaitForLaunched();
    std::stringstream got;
    got << std::ifstream(out).rdbuf();
    EXPECT_EQ(got.str(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(TempDir() + "/pwned"));
}

TEST_F(LinksTest, AnOpenerThatCannotStartIsLogged) {
    Device().linkOpener = TempDir() + "/missing-opener";
    Loop::Configure(LoopConfig{false, 1.0 / 60.0});
    EXPECT_FALSE(Links::Open("https://example.com/"));
    EXPECT_TRUE(Log::Contains("[Links] cannot start", LogLevel::Error));
}

}  // namespace

TEST_F(LinksTest, LogLinesShowNoQueryFragmentOrCredentials) {
    Device().linkOpener = TempDir() + "/never-run";
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"https://example.com/redeem?code=SECRET-123&user=7", "https://example.com/redeem"},
        {"https://example.com/page#token=SECRET", "https://example.com/page"},
        {"https://player:SECRET@example.com/a/b", "https://example.com/a/b"},
        {"https://example.com?SECRET", "https://example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Log::Clear();
        EXPECT_TRUE(Links::Open(c.url));
        EXPECT_TRUE(Log::Contains(std::string("not opening ") + c.shown, LogLevel::Info));
        EXPECT_FALSE(Log::Contains("SECRET"));
    }
    Log::Clear();
    EXPECT_FALSE(Links::Open("https://example.com/a b?token=SECRET"));
    EXPECT_TRUE(Log::Contains("refused to open \"https://example.com/a b\"", LogLevel::Warning));
    EXPECT_FALSE(Log::Contains("SECRET"));
    EXPECT_EQ(Links::opened().size(), 4u) << "the links themselves are opened whole";
}
