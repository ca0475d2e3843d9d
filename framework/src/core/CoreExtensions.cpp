/*
 * Offers stateless helpers for transforms, UI elements, random positions and strings. Setters for
 * one axis read the whole vector, replace one component and write it back. Overloads that take a
 * Graphic mostly forward to its RectTransform. Apart from TryGetChild, the helpers use their
 * pointers without a null test, so callers must pass valid ones.
 */
#include "framework/core/CoreExtensions.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Corvane {

namespace core_detail {

// Keeps what follows the last "::" of the readable name, so Corvane::AudioSave gives "AudioSave".
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so the pointer must release it with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used, so the caller still gets some text.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    size_t cut = name.rfind("::");
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The four-iterator form of equal also compares lengths, so "ab" and "abc" differ without
    // reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace core_detail

void CoreExtensions::ResetLocal(engine::Transform* transform) {
    transform->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::math::Identity());
    transform->SetLocalScale(engine::Vector3(1.0f));
}

void CoreExtensions::ResetGlobal(engine::Transform* transform) {
    transform->SetPositionAndRotation(engine::Vector3(0.0f), engine::math::Identity());
    // Scale is reset locally even here, so a scaled parent still affects the size in the world.
    transform->SetLocalScale(engine::Vector3(1.0f));
}

// Negates the current value and does not set -1, so the size is kept and a second call undoes the
// first.
void CoreExtensions::FlipX(engine::Transform* transform) {
    engine::Vector3 s = transform->localScale();
    transform->SetLocalScale({-s.x, s.y, s.z});
}

void CoreExtensions::FlipY(engine::Transform* transform) {
    engine::Vector3 s = transform->localScale();
    transform->SetLocalScale({s.x, -s.y, s.z});
}

// Writes child in each case: a null transform or an index outside 0 to childCount - 1 stores null,
// so no stale pointer is left with the caller.
bool CoreExtensions::TryGetChild(const engine::Transform* transform, int index, engine::Transform*& child) {
    child = transform && index >= 0 && index < transform->childCount() ? transform->GetChild(index) : nullptr;
    return child != nullptr;
}

void CoreExtensions::SetPositionX(engine::Transform* transform, float x) {
    transform->SetPosition(SetX(transform->position(), x));
}
void CoreExtensions::SetPositionY(engine::Transform* transform, float y) {
    transform->SetPosition(SetY(transform->position(), y));
}
void CoreExtensions::SetPositionZ(engine::Transform* transform, float z) {
    transform->SetPosition(SetZ(transform->position(), z));
}

// Offsets the point in the XZ plane and keeps its height; distance 2 at 90 degrees adds about (0,
// 0, 2). The distance is drawn evenly, so points lie denser near the inner radius than near the
// outer one.
engine::Vector3 CoreExtensions::GetRandomPositionAroundObject(engine::Vector3 position, float minRadius,
                                                              float maxRadius) {
    float distance = engine::Random::Range(minRadius, maxRadius);
    float angle = float(engine::Random::Range(0, 360)) * engine::math::Deg2Rad;
    return position + engine::Vector3(std::cos(angle) * distance, 0.0f, std::sin(angle) * distance);
}

// Equal radii fix the distance, so the result lies on the circle and not inside it.
engine::Vector3 CoreExtensions::GetRandomPositionAroundObject(engine::Vector3 position, float radius) {
    return GetRandomPositionAroundObject(position, radius, radius);
}

// size is the full extent: a width of 4 reaches 2 to either side of the center.
engine::Vector3 CoreExtensions::RandomPointInBox(engine::Vector3 center, engine::Vector3 size) {
    engine::Vector3 half = size * 0.5f;
    float x = engine::Random::Range(-half.x, half.x);
    float y = engine::Random::Range(-half.y, half.y);
    float z = engine::Random::Range(-half.z, half.z);
    return center + engine::Vector3(x, y, z);
}

void CoreExtensions::SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    graphic->color = SetAlpha(graphic->color, alpha);
}

void CoreExtensions::SetWidth(engine::ui::RectTransform* rect, float width) {
    rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, width);
}
void CoreExtensions::SetWidth(engine::ui::Graphic* graphic, float width) { SetWidth(graphic->rectTransform(), width); }
float CoreExtensions::GetWidth(const engine::ui::RectTransform* rect) { return rect->rect().width; }
float CoreExtensions::GetWidth(const engine::ui::Graphic* graphic) { return GetWidth(graphic->rectTransform()); }

void CoreExtensions::SetAnchoredPositionX(engine::ui::RectTransform* rect, float x) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}
void CoreExtensions::SetAnchoredPositionX(engine::ui::Graphic* graphic, float x) {
    SetAnchoredPositionX(graphic->rectTransform(), x);
}
void CoreExtensions::SetAnchoredPositionY(engine::ui::RectTransform* rect, float y) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}
void CoreExtensions::SetAnchoredPositionY(engine::ui::Graphic* graphic, float y) {
    SetAnchoredPositionY(graphic->rectTransform(), y);
}
float CoreExtensions::GetAnchoredPositionX(const engine::ui::RectTransform* rect) { return rect->anchoredPosition().x; }
float CoreExtensions::GetAnchoredPositionX(const engine::ui::Graphic* graphic) {
    return GetAnchoredPositionX(graphic->rectTransform());
}

// Puts a space before an uppercase letter unless it comes first or follows a space: "MaxHealth"
// becomes "Max Health", and "UIRoot" becomes "U I Root".
std::string CoreExtensions::AddSpaces(std::string_view text) {
    std::string out;
    // The extra eight bytes leave room for a few added spaces without another allocation.
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (i > 0 && std::isupper(c) && text[i - 1] != ' ') out += ' ';
        out += char(c);
    }
    return out;
}

// Returns the text between the first '(' and the next ')', so "Coin (12)" gives "12". Nesting is
// not tracked: "a(b(c))" gives "b(c". A missing bracket gives an empty string, as "()" does.
std::string CoreExtensions::FindStringInsideBrackets(std::string_view text) {
    size_t open = text.find('(');
    if (open == std::string_view::npos) return {};
    size_t close = text.find(')', open + 1);
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(open + 1, close - open - 1));
}

// The integer range excludes its end, so the draw is 0 or 1. The sign is flipped, not forced, so a
// negative input can come out positive.
float CoreExtensions::SetRandomSign(float value) { return engine::Random::Range(0, 2) == 0 ? -value : value; }
int CoreExtensions::SetRandomSign(int value) { return engine::Random::Range(0, 2) == 0 ? -value : value; }

}  // namespace Corvane
