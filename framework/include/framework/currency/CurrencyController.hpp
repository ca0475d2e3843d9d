#pragma once
// The framework's currency store, filled once at start-up from a CurrencyDatabase asset. Each amount is
// its currency's save object "currency:<type number>"; every change marks the save container as
// changed and raises the currency's OnCurrencyChanged with the change made. Amounts stay within 32 bits:
// a change that would pass a limit stops at it. There is no lower bound of 0; callers check HasAmount
// before Substract. Main thread only.
#include <vector>

#include "engine/core/Event.hpp"
#include "framework/currency/Currency.hpp"

namespace Corvane {

class CurrencyController {
public:
    // Once; later calls do nothing. A type listed twice is logged, and the first entry is the one found.
    static void Init(CurrencyDatabase* currenciesDatabase);

    static std::vector<Currency>& Currencies();
    // Null (logged) for a type that is not in the store, or before Init.
    static Currency* GetCurrency(CurrencyType type);
    static int Get(CurrencyType type);
    static bool HasAmount(CurrencyType type, int amount);
    // Raises the change event with difference 0.
    static void Set(CurrencyType type, int amount);
    static void Add(CurrencyType type, int amount);
    static void Substract(CurrencyType type, int amount);

    // Adds `callback` to every currency's change event; the id removes it again.
    static engine::ListenerId SubscribeGlobalCallback(CurrencyCallback callback);
    static void UnsubscribeGlobalCallback(engine::ListenerId id);

    static bool IsInitialized();
    // Forgets the store (tests, engine reset).
    static void Reset();
};

}  // namespace Corvane
