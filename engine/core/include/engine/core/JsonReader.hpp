#pragma once
// JSON that comes from outside the program (the player's files, input scripts) parsed in one linear pass
// with its nesting bounded: a hostile file must not build a tree deeper than any real file, which later
// code (copies, conversions, destruction) would walk recursively until the stack runs out.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonReader {
public:
    // Far deeper than any file the game reads or writes.
    static constexpr int DefaultMaxDepth = 64;

    struct Options {
        int maxDepth = DefaultMaxDepth;  // arrays and objects inside one another, the outermost counted
        // Called with each key of the outermost object, in the order of the text (the tree keeps its
        // keys sorted), repeated keys included.
        std::function<void(const std::string&)> topLevelKey;
    };

    // The value of `text`, or nullopt with the reason in `error`.
    static std::optional<nlohmann::json> Parse(std::string_view text, const Options& options, std::string* error);
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string* error = nullptr) {
        return Parse(text, Options{}, error);
    }
};

}  // namespace engine
