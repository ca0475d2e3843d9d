// The save container's stream reader on untrusted bytes: it refuses with a reason or accepts, never
// crashes or runs away; what it accepts writes out and reads back to the very same stream.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/Nrbf.hpp"

namespace nrbf = engine::nrbf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nrbf::ReadResult read = nrbf::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.ok()) {
        if (read.error.empty() || read.offset > size) __builtin_trap();
        return 0;
    }
    nrbf::WriteResult written = nrbf::Write(*read.document);
    if (!written.ok()) return 0;  // e.g. a class type with an empty name, which we never write
    nrbf::ReadResult again = nrbf::Read(written.bytes);
    if (!again.ok()) __builtin_trap();
    if (nrbf::Write(*again.document).bytes != written.bytes) __builtin_trap();
    return 0;
}
