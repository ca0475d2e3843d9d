/*
 * Keeps a list of secret values, emptied by the loop's reset, and masks them in texts.
 */
#include "core/Redact.hpp"

#include <vector>

#include "engine/core/Loop.hpp"

namespace online {
namespace {

std::vector<std::string>& Secrets() {
    static std::vector<std::string> secrets;
    static const bool hooked = (engine::Loop::AddResetHook([] { Secrets().clear(); }), true);
    (void)hooked;
    return secrets;
}

}  // namespace

void AddSecret(const std::string& value) {
    // This also keeps out the empty string, whose search would match without end.
    if (value.size() < 4) return;  // too short to tell from ordinary text
    for (const std::string& s : Secrets())
        if (s == value) return;
    Secrets().push_back(value);
}

std::string Redacted(std::string text) {
    // The search resumes past the three asterisks: with abcd registered, xabcdabcd becomes
    // x***abcd and then x******.
    for (const std::string& secret : Secrets())
        for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    return text;
}

}  // namespace online
