#pragma once
// Compiles and runs the Mono peer (NrbfPeer.cs) for the tests and the benchmark.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ChildProcess.hpp"

namespace monopeer {

using childprocess::Execute;
using childprocess::ReadAll;
using childprocess::Run;

inline std::string Find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        auto candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return "";
}

inline bool Available() { return !Find("mcs").empty() && !Find("mono").empty(); }

// Compiles the peer into `folder` as the library its streams name; returns the program's path, or
// "" with the compiler's output in `error`.
inline std::string Compile(const std::string& folder, std::string* error) {
    std::string exe = folder + "/Holdout.exe";
    Run run = Execute({"mcs", "-nologo", "-optimize+", "-out:" + exe, HOLDOUT_NRBF_PEER_SOURCE}, folder);
    if (run.status != 0) {
        if (error) *error = run.out + run.err;
        return "";
    }
    return exe;
}

}  // namespace monopeer
