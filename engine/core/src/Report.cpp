/*
 * Keeps a process-wide table of named JSON producers and runs them on demand to fill one object,
 * one key per producer.
 */
#include "engine/core/Report.hpp"

#include <map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::map<std::string, std::function<nlohmann::json()>>& Sections() {
    static std::map<std::string, std::function<nlohmann::json()>> s;
    return s;
}
}  // namespace

void Report::AddSection(const std::string& name, std::function<nlohmann::json()> producer) {
    Sections()[name] = std::move(producer);
}
void Report::RemoveSection(const std::string& name) { Sections().erase(name); }

nlohmann::json Report::Build() {
    nlohmann::json out = nlohmann::json::object();
    // The producers run only here, so values date from this call; std::map yields the keys in
    // sorted order.
    for (auto& [name, fn] : Sections()) out[name] = fn();
    return out;
}

void Report::Clear() { Sections().clear(); }

}  // namespace engine
