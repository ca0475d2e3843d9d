#pragma once
// The run summary written by `holdout --report`: modules add their own sections.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Report {
public:
    static void AddSection(const std::string& name, std::function<nlohmann::json()> producer);
    static void RemoveSection(const std::string& name);
    static nlohmann::json Build();
    static void Clear();
};

}  // namespace engine
