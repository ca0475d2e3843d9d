/*
 * Reads a file and hands its bytes to the caller's decoder, then reports what became of the file.
 * A file that is too large or fails to decode is moved aside, while one that cannot be read stays
 * put. The outcome tells the caller whether the path still holds data it could not use.
 */
#include "engine/storage/LoadOrSetAside.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Files.hpp"

namespace engine {
namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

LoadOutcome LoadOrSetAside(const std::string& path, size_t maxBytes, std::string_view logPrefix,
                           std::string_view fallback, const LoadDecoder& decode) {
    const std::string prefix(logPrefix), from(fallback);
    Files::ReadResult read = Files::Read(path, maxBytes);
    std::string why;
    switch (read.status) {
        case Files::ReadStatus::Missing: return LoadOutcome::Missing;
        case Files::ReadStatus::Failed:
            Log::Error(prefix + "cannot read " + Quoted(path) + ": " + read.error + "; starting from " + from +
                       " and leaving the file as it is");
            return LoadOutcome::Kept;
        case Files::ReadStatus::TooLarge: why = read.error; break;
        case Files::ReadStatus::Ok:
            if (decode(read.bytes, why)) return LoadOutcome::Loaded;
            break;
    }
    // Reached with `why` filled from the size limit or passed through the decoder.
    std::string aside = Files::MoveAside(path, "corrupt");
    // An empty name means the move failed, so the result is Kept, as for a read error.
    if (aside.empty()) {
        Log::Error(prefix + Quoted(path) + " is broken (" + why + ") and could not be moved aside; starting from " +
                   from + " and leaving it as it is");
        return LoadOutcome::Kept;
    }
    Log::Error(prefix + Quoted(path) + " is broken (" + why + "); moved it to " + Quoted(aside) +
               " and starting from " + from);
    return LoadOutcome::SetAside;
}

}  // namespace engine
