#pragma once
// The game's clips by name: "<content>/audio/<name>.wav", loaded on first use and kept for the run.
// A name without a file is logged once and answers a silent clip, so the caller plays silence.
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class ClipLibrary {
public:
    static AudioClipPtr Get(const std::string& name);
    static bool Exists(const std::string& name);
    // The folder the clips are read from (default: Application::contentPath() + "/audio").
    static void SetFolder(const std::string& folder);
    static std::string folder();
    static void Clear();
};

}  // namespace engine
