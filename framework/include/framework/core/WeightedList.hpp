#pragma once
// Items with weights and a draw that picks one with a chance in proportion to its weight.
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Templates.hpp"

namespace Corvane {

template <class T>
class WeightedItem {
public:
    WeightedItem() = default;
    WeightedItem(float weight, T item) : weight(weight), item(std::move(item)) {}

    float Weight() const { return weight; }
    const T& Item() const { return item; }

    float weight = 1.0f;
    T item{};
};

template <class T>
class WeightedList {
public:
    WeightedList() = default;
    explicit WeightedList(std::vector<WeightedItem<T>> items) : items(std::move(items)) {}

    const std::vector<WeightedItem<T>>& Items() const { return items; }
    float TotalWeight() const {
        float total = 0;
        for (const auto& i : items) total += i.weight;
        return total;
    }
    void Add(WeightedItem<T> item) { items.push_back(std::move(item)); }

    // An item drawn by weight; an item of weight 0 (or less) is never drawn while any weight is above
    // 0. An empty list gives T{} (logged); when no weight is above 0, the first item (with a warning).
    T GetRandomItem() const {
        if (items.empty()) {
            engine::Log::Error("Weighted list can't be empty");
            return T{};
        }
        float total = TotalWeight();
        if (total <= 0.0f) {
            engine::Log::Warning("All weights are 0. Returning element with index 0.");
            return items.front().item;
        }
        float r = engine::Random::Range(0.0f, total);
        float sum = 0;
        const WeightedItem<T>* last = nullptr;
        for (const auto& i : items) {
            if (i.weight <= 0.0f) continue;  // a draw of exactly 0 must not land on a weightless item
            sum += i.weight;
            last = &i;
            if (sum >= r) return i.item;
        }
        // Rounding left the sum just short of the draw: the last item that can be drawn.
        return last ? last->item : items.front().item;
    }

    std::vector<WeightedItem<T>> items;
};

// Templates to instantiate, drawn by weight.
using PrefabsWeightedList = WeightedList<const engine::ObjectTemplate*>;

}  // namespace Corvane
