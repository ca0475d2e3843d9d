#pragma once
// Reading a file the game keeps, and what to do when it is broken. The bytes go to `decode`, which
// takes them (true) or says why they make no sense (false). A file that does not decode, or is larger
// than `maxBytes`, is moved aside as "<path>.corrupt-YYYYMMDD-HHMMSS" and the run starts from
// `fallback`; a file that cannot be read at all, or cannot be moved, stays where it is and must not be
// written over during the run. Every outcome but Loaded and Missing is logged, each line led by
// `logPrefix` and naming `fallback` ("defaults", "an empty save").
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LoadOutcome {
    Loaded,    // `decode` took the bytes
    Missing,   // no file yet: the first run
    SetAside,  // broken, and moved out of the way
    Kept,      // unreadable or immovable: left as it is, never to be written over
};

using LoadDecoder = std::function<bool(const std::string& bytes, std::string& why)>;

LoadOutcome LoadOrSetAside(const std::string& path, size_t maxBytes, std::string_view logPrefix,
                           std::string_view fallback, const LoadDecoder& decode);

}  // namespace engine
