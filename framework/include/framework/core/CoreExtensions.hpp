#pragma once
// Small stateless helpers for transforms, vectors, colours, UI rectangles, components, collections,
// texts and enumerations. Vector helpers return a changed copy; collection helpers work on any
// random-access container (std::vector, std::array, std::span).
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "framework/core/EnumUtils.hpp"

namespace engine::ui {
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace Corvane {

// Anything with a centre and a size: an axis-aligned box.
template <class B>
concept BoxBounds = requires(const B& b) {
    { b.center() } -> std::convertible_to<engine::Vector3>;
    { b.size() } -> std::convertible_to<engine::Vector3>;
};

namespace core_detail {
// The class name without namespaces, as logs show it.
std::string ShortTypeName(const std::type_info& type);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
}  // namespace core_detail

class CoreExtensions {
public:
    // ---- Transforms
    // Local position zero, local rotation identity, local scale one.
    static void ResetLocal(engine::Transform* transform);
    // World position zero, world rotation identity, local scale one.
    static void ResetGlobal(engine::Transform* transform);
    // Mirror by negating the local scale's x (or y).
    static void FlipX(engine::Transform* transform);
    static void FlipY(engine::Transform* transform);
    // The child at `index`; false (and null) when there is none.
    static bool TryGetChild(const engine::Transform* transform, int index, engine::Transform*& child);
    // One component of the world position.
    static void SetPositionX(engine::Transform* transform, float x);
    static void SetPositionY(engine::Transform* transform, float y);
    static void SetPositionZ(engine::Transform* transform, float z);

    // ---- Vectors
    static engine::Vector3 AddToX(engine::Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
    static engine::Vector3 AddToY(engine::Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
    static engine::Vector3 AddToZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z + value}; }
    static engine::Vector3 AddFloat(engine::Vector3 v, float value) { return v + value; }
    static engine::Vector3 SetX(engine::Vector3 v, float value) { return {value, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float value) { return {v.x, value, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float value) { return {v.x, v.y, value}; }
    static engine::Vector3 SetAll(engine::Vector3, float value) { return engine::Vector3(value); }
    static engine::Vector3 MultX(engine::Vector3 v, float value) { return {v.x * value, v.y, v.z}; }
    static engine::Vector3 MultY(engine::Vector3 v, float value) { return {v.x, v.y * value, v.z}; }
    static engine::Vector3 MultZ(engine::Vector3 v, float value) { return {v.x, v.y, v.z * value}; }
    static engine::Vector3 Mult(engine::Vector3 a, engine::Vector3 b) { return a * b; }
    static engine::Vector3 Divide(engine::Vector3 a, engine::Vector3 b) { return a / b; }
    // (x, y, 0).
    static engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    // A point of the ground plane: (x, 0, y).
    static engine::Vector3 ToWorldPosition(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static engine::Vector2 xz(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector2 xy(engine::Vector3 v) { return {v.x, v.y}; }
    static engine::Vector3 xyz(engine::Vector4 v) { return {v.x, v.y, v.z}; }

    // A point at a uniform random distance from minRadius to maxRadius from `position`, in a direction
    // of the horizontal plane at a whole-degree angle from 0 to 359; at the input's height.
    static engine::Vector3 GetRandomPositionAroundObject(engine::Vector3 position, float minRadius, float maxRadius);
    static engine::Vector3 GetRandomPositionAroundObject(engine::Vector3 position, float radius);
    // A uniform point inside a box.
    template <BoxBounds B>
    static engine::Vector3 GetRandomPosition(const B& bounds) {
        return RandomPointInBox(bounds.center(), bounds.size());
    }
    // The same point turned by `rotation` about the origin, then moved by `offset`.
    template <BoxBounds B>
    static engine::Vector3 GetRandomPosition(const B& bounds, engine::Quaternion rotation, engine::Vector3 offset) {
        return offset + rotation * GetRandomPosition(bounds);
    }

    // ---- Colours and graphics
    static engine::Color SetAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    static void SetAlpha(engine::ui::Graphic* graphic, float alpha);
    // Width of the rect, set without touching the anchors.
    static void SetWidth(engine::ui::RectTransform* rect, float width);
    static void SetWidth(engine::ui::Graphic* graphic, float width);
    static float GetWidth(const engine::ui::RectTransform* rect);
    static float GetWidth(const engine::ui::Graphic* graphic);
    static void SetAnchoredPositionX(engine::ui::RectTransform* rect, float x);
    static void SetAnchoredPositionX(engine::ui::Graphic* graphic, float x);
    static void SetAnchoredPositionY(engine::ui::RectTransform* rect, float y);
    static void SetAnchoredPositionY(engine::ui::Graphic* graphic, float y);
    static float GetAnchoredPositionX(const engine::ui::RectTransform* rect);
    static float GetAnchoredPositionX(const engine::ui::Graphic* graphic);

    // ---- Components
    // The object's T, added when missing.
    template <class T>
    static T* GetOrSetComponent(engine::GameObject* gameObject) {
        return gameObject->GetOrAddComponent<T>();
    }
    // The object's T and true; when it has none, logs "<object> doesn't have <T> script added to it",
    // leaves `component` null and returns false.
    template <class T>
    static bool CacheComponent(engine::GameObject* gameObject, T*& component) {
        component = gameObject ? gameObject->GetComponent<T>() : nullptr;
        if (component) return true;
        engine::Log::Error((gameObject ? gameObject->name() : std::string("null")) + " doesn't have " +
                           core_detail::ShortTypeName(typeid(T)) + " script added to it");
        return false;
    }

    // ---- Collections
    // A uniformly chosen element; the collection must not be empty.
    template <class C>
    static auto& GetRandomItem(C& items) {
        return items[size_t(engine::Random::Range(0, int(std::size(items))))];
    }
    template <class C>
    static bool IsInRange(const C& items, int index) {
        return index >= 0 && size_t(index) < std::size(items);
    }
    template <class C>
    static bool IsNullOrEmpty(const C* items) {
        return !items || std::empty(*items);
    }
    template <class C>
        requires(!std::is_pointer_v<C>)
    static bool IsNullOrEmpty(const C& items) {
        return std::empty(items);
    }
    template <class C, class Fn>
    static float Sum(const C& items, Fn&& fn) {
        float sum = 0;
        for (const auto& i : items) sum += float(fn(i));
        return sum;
    }
    template <class C, class V>
    static bool Has(const C& items, const V& item) {
        return std::find(std::begin(items), std::end(items), item) != std::end(items);
    }
    // The first element that matches, or null.
    template <class C, class Pred>
    static auto* Find(C& items, Pred&& pred) {
        auto it = std::find_if(std::begin(items), std::end(items), pred);
        return it == std::end(items) ? nullptr : &*it;
    }
    // Position of the first equal element, or -1.
    template <class C, class V>
    static int IndexOf(const C& items, const V& item) {
        auto it = std::find(std::begin(items), std::end(items), item);
        return it == std::end(items) ? -1 : int(it - std::begin(items));
    }
    template <class C, class Pred>
    static auto Filter(const C& items, Pred&& pred) {
        std::vector<std::remove_cvref_t<decltype(*std::begin(items))>> out;
        for (const auto& i : items)
            if (pred(i)) out.push_back(i);
        return out;
    }
    template <class C, class Fn>
    static void ForEach(C& items, Fn&& fn) {
        for (auto& i : items) fn(i);
    }
    template <class C, class Fn>
    static auto Convert(const C& items, Fn&& fn) {
        std::vector<std::remove_cvref_t<decltype(fn(*std::begin(items)))>> out;
        out.reserve(std::size(items));
        for (const auto& i : items) out.push_back(fn(i));
        return out;
    }
    template <class C>
    static auto MakeCopy(const C& items) {
        return std::vector<std::remove_cvref_t<decltype(*std::begin(items))>>(std::begin(items), std::end(items));
    }
    // A copy without the last element (empty stays empty).
    template <class C>
    static auto DropLast(const C& items) {
        auto out = MakeCopy(items);
        if (!out.empty()) out.pop_back();
        return out;
    }
    // Removes the first equal element; false when there was none.
    template <class T, class V>
    static bool Remove(std::vector<T>& items, const V& item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return false;
        items.erase(it);
        return true;
    }
    template <class C>
    static void Sort(C& items) {
        std::sort(std::begin(items), std::end(items));
    }
    // Descending.
    template <class C>
    static void SortRevese(C& items) {
        std::sort(std::begin(items), std::end(items), [](const auto& a, const auto& b) { return b < a; });
    }
    template <class C>
    static void Shuffle(C& items) {
        for (int i = int(std::size(items)) - 1; i > 0; --i)
            std::swap(items[size_t(i)], items[size_t(engine::Random::Range(0, i + 1))]);
    }
    // An element that matches, the elements being tried in a random order; null when none matches.
    template <class C, class Pred>
    static auto* FindRandomOrder(C& items, Pred&& pred) {
        decltype(&items[0]) found = nullptr;
        for (int index : GetUniqueRandomObjectIDs(items, int(std::size(items))))
            if (pred(items[size_t(index)])) {
                found = &items[size_t(index)];
                break;
            }
        return found;
    }
    // The element at `index`, or a random one when the index is out of range (the collection must not
    // be empty).
    template <class C>
    static auto& GetByIndexOrRandom(C& items, int index) {
        return IsInRange(items, index) ? items[size_t(index)] : GetRandomItem(items);
    }
    // `count` different positions, in random order (at most as many as there are elements).
    template <class C>
    static std::vector<int> GetUniqueRandomObjectIDs(const C& items, int count) {
        std::vector<int> ids(std::size(items));
        for (size_t i = 0; i < ids.size(); ++i) ids[i] = int(i);
        size_t n = size_t(std::clamp(count, 0, int(ids.size())));
        for (size_t i = 0; i < n; ++i) std::swap(ids[i], ids[i + size_t(engine::Random::Range(0, int(ids.size() - i)))]);
        ids.resize(n);
        return ids;
    }
    // The elements at `count` different positions, in random order.
    template <class C>
    static auto GetUniqueRandomObjects(const C& items, int count) {
        std::vector<std::remove_cvref_t<decltype(*std::begin(items))>> out;
        for (int index : GetUniqueRandomObjectIDs(items, count)) out.push_back(items[size_t(index)]);
        return out;
    }
    // `length` elements from `start`, cut to what the collection holds.
    template <class C>
    static auto SubArray(const C& items, int start, int length) {
        size_t size = std::size(items);
        size_t from = size_t(std::clamp(start, 0, int(size)));
        size_t to = from + size_t(std::clamp(length, 0, int(size - from)));
        return std::vector<std::remove_cvref_t<decltype(*std::begin(items))>>(std::begin(items) + from,
                                                                             std::begin(items) + to);
    }
    // The last element; the collection must not be empty.
    template <class C>
    static auto& Last(C& items) {
        return items[std::size(items) - 1];
    }
    template <class C>
    static bool IsLast(const C& items, int index) {
        return !std::empty(items) && size_t(index) == std::size(items) - 1;
    }
    // Same length and equal elements in the same order.
    template <class A, class B>
    static bool ArraysEqual(const A& a, const B& b) {
        return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b));
    }
    // As ArraysEqual; two missing collections are equal, one missing is not.
    template <class A, class B>
    static bool SafeSequenceEqual(const A* a, const B* b) {
        if (!a || !b) return !a && !b;
        return ArraysEqual(*a, *b);
    }
    // "a, b, c".
    template <class C>
    static std::string Display(const C& items) {
        std::ostringstream out;
        bool first = true;
        for (const auto& i : items) {
            if (!first) out << ", ";
            out << i;
            first = false;
        }
        return out.str();
    }

    // ---- Texts and enumerations
    // A space before every capital that follows another character: "MainMenuPage" -> "Main Menu Page".
    static std::string AddSpaces(std::string_view text);
    // The text between the first '(' and the next ')'; empty when there is no such pair.
    static std::string FindStringInsideBrackets(std::string_view text);
    // The value named `value`, or `defaultValue` when no value has that name.
    template <ListedEnum E>
    static E ToEnum(std::string_view value, bool ignoreCase, E defaultValue) {
        for (const auto& [v, name] : EnumValues<E>::list)
            if (ignoreCase ? core_detail::EqualsIgnoreCase(name, value) : name == value) return v;
        return defaultValue;
    }
    // The value with a random sign.
    static float SetRandomSign(float value);
    static int SetRandomSign(int value);

private:
    static engine::Vector3 RandomPointInBox(engine::Vector3 center, engine::Vector3 size);
};

}  // namespace Corvane
