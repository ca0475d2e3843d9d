#include "engine/core/JsonReader.hpp"

#include <utility>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

// Builds the tree from the parser's events, refusing a container that would lie deeper than allowed.
// (The library's callback parser could bound the depth too, but it scans a container's elements each
// time one of them ends: quadratic in a long list of records.)
class TreeBuilder {
public:
    explicit TreeBuilder(const JsonReader::Options& options) : options_(options) {}

    bool null() { return Value(nullptr); }
    bool boolean(bool v) { return Value(v); }
    bool number_integer(Json::number_integer_t v) { return Value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Value(v); }
    bool string(Json::string_t& v) { return Value(std::move(v)); }
    bool binary(Json::binary_t& v) { return Value(Json::binary(std::move(v))); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& k) {
        if (open_.size() == 1 && options_.topLevelKey) options_.topLevelKey(k);
        slot_ = &(*open_.back())[k];  // a repeated key replaces the earlier value, as the library does
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    Json& root() { return root_; }
    const std::string& error() const { return error_; }

private:
    template <class V>
    Json* Place(V&& v) {
        if (open_.empty()) {
            root_ = Json(std::forward<V>(v));
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.emplace_back(std::forward<V>(v));
            return &parent.back();
        }
        *slot_ = Json(std::forward<V>(v));
        return slot_;
    }
    template <class V>
    bool Value(V&& v) {
        Place(std::forward<V>(v));
        return true;
    }
    bool Open(Json::value_t kind) {
        if (int(open_.size()) >= options_.maxDepth) {
            error_ = "values are nested more than " + std::to_string(options_.maxDepth) + " deep";
            return false;
        }
        open_.push_back(Place(kind));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    const JsonReader::Options& options_;
    Json root_;
    std::vector<Json*> open_;  // the containers being filled, outermost first
    Json* slot_ = nullptr;     // the member the next value of an object goes to
    std::string error_;
};

}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, const Options& options, std::string* error) {
    TreeBuilder builder(options);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {  // the handler's own failures (out of memory aside)
        if (error) *error = e.what();
        return std::nullopt;
    }
    if (!ok) {
        if (error) *error = builder.error().empty() ? "the text is not JSON" : builder.error();
        return std::nullopt;
    }
    return std::move(builder.root());
}

}  // namespace engine
