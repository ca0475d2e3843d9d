/*
 * Holds the running state of the currencies: the database in use, where each type sits in it, and
 * the callbacks that listen to all of them. Init comes first; it links types to indexes and gives
 * each currency its saved amount. Set, Add and Substract all go through Change, which stores the
 * amount, asks for a save and then tells the listeners. Reset takes this down again, after which
 * Init can be run anew.
 */
#include "framework/currency/CurrencyController.hpp"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/ui/FloatingCloud.hpp"

namespace Corvane {
namespace {

struct State {
    engine::Ref<CurrencyDatabase> database;
    // Indexes rather than pointers, so each lookup can be checked against the list's current size.
    std::map<CurrencyType, size_t> currenciesLink;
    // Per global callback, its listener on each currency.
    std::map<engine::ListenerId, std::vector<std::pair<size_t, engine::ListenerId>>> globalCallbacks;
    engine::ListenerId nextGlobalId = 0;
    bool isInitialized = false;
};

State& S() {
    static State s;
    static bool hooked = [] {
        engine::Loop::AddResetHook([] { CurrencyController::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

std::vector<Currency>& Empty() {
    static std::vector<Currency> none;
    // Callers get a reference they could add to, so the shared list is emptied before each use.
    none.clear();
    return none;
}

// Takes 64 bits so that a sum is formed before it is limited: 2147483647 plus 1 stays 2147483647
// instead of overflowing.
int Saturate(int64_t value) {
    return int(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Change(CurrencyType type, int64_t target, bool reportDifference) {
    Currency* currency = CurrencyController::GetCurrency(type);
    if (!currency) return;
    const int before = currency->Amount();
    currency->SetAmount(Saturate(target));
    SaveController::MarkAsSaveIsRequired();
    // Listeners run after the amount is stored, so they read the new one. The difference is what
    // really changed after limiting: adding 10 to 2147483640 reports 7. Set reports 0.
    currency->OnCurrencyChanged.Invoke(*currency, reportDifference ? currency->Amount() - before : 0);
}

// The cloud cases of the currencies that fly in as icons: named after their type.
std::vector<FloatingCloudSettings> CloudCases() {
    std::vector<FloatingCloudSettings> cases;
    for (const Currency& c : CurrencyController::Currencies()) {
        if (!c.floatingCloud.addToCloud) continue;
        FloatingCloudSettings settings;
        settings.name = ToString(c.currencyType);
        settings.cloudRadius = c.floatingCloud.radius;
        // If no template has this name, the settings keep the prefab they start with.
        if (!c.floatingCloud.specialPrefab.empty())
            if (const engine::ObjectTemplate* prefab = engine::Templates::Find(c.floatingCloud.specialPrefab))
                settings.prefab = *prefab;
        settings.sprite = c.icon.get();
        settings.appearAudioClip = c.floatingCloud.appearAudioClip;
        settings.collectAudioClip = c.floatingCloud.collectAudioClip;
        cases.push_back(std::move(settings));
    }
    return cases;
}

}  // namespace

void CurrencyController::Init(CurrencyDatabase* currenciesDatabase) {
    State& s = S();
    // A second call is ignored, even with another database, until Reset.
    if (s.isInitialized) return;
    if (!currenciesDatabase) {
        engine::Log::Error("[Currency Syste]: Currencies database is not assigned!");
        return;
    }
    s.database = currenciesDatabase;
    std::vector<Currency>& currencies = currenciesDatabase->currencies;
    for (Currency& c : currencies) c.Init();
    for (size_t i = 0; i < currencies.size(); ++i) {
        Currency& c = currencies[i];
        // On a repeated type the first entry keeps the link, so GetCurrency does not return the
        // later one.
        if (s.currenciesLink.count(c.currencyType))
            engine::Log::Error("[Currency Syste]: Currency with type " + ToString(c.currencyType) +
                               " added to database twice!");
        else
            s.currenciesLink.emplace(c.currencyType, i);

        // The key uses the number of the type, so renumbering the enum would attach stored amounts
        // to other currencies.
        auto save = SaveController::GetSaveObject<Currency::Save>("currency:" + std::to_string(int(c.currencyType)));
        if (!save) save = std::make_shared<Currency::Save>();  // no container: this run only
        // An amount of -1 is taken as not set yet and replaced by the default.
        if (save->amount == -1) save->amount = c.defaultAmount;
        c.SetSave(std::move(save));
    }
    s.isInitialized = true;
    // The function is passed, not its result, so the cases can be built when they are asked for.
    FloatingCloud::SetCurrencyCases(CloudCases);
}

std::vector<Currency>& CurrencyController::Currencies() {
    CurrencyDatabase* db = S().database.get();
    return db ? db->currencies : Empty();
}

Currency* CurrencyController::GetCurrency(CurrencyType type) {
    State& s = S();
    CurrencyDatabase* db = s.database.get();
    auto it = s.currenciesLink.find(type);
    // The list may have been read again since Init, so the stored index is checked before use.
    if (!db || it == s.currenciesLink.end() || it->second >= db->currencies.size()) {
        engine::Log::Error("[Currency Syste]: Currency with type " + ToString(type) + " isn't in the store!");
        return nullptr;
    }
    return &db->currencies[it->second];
}

int CurrencyController::Get(CurrencyType type) {
    Currency* c = GetCurrency(type);
    return c ? c->Amount() : 0;
}

bool CurrencyController::HasAmount(CurrencyType type, int amount) {
    Currency* c = GetCurrency(type);
    // An unknown type counts as not enough, even for an amount of 0.
    return c && c->Amount() >= amount;
}

void CurrencyController::Set(CurrencyType type, int amount) { Change(type, amount, false); }

void CurrencyController::Add(CurrencyType type, int amount) {
    // For an unknown type Get yields 0, but Change then finds no currency and stores nothing.
    Change(type, int64_t(Get(type)) + amount, true);
}

void CurrencyController::Substract(CurrencyType type, int amount) {
    Change(type, int64_t(Get(type)) - amount, true);
}

engine::ListenerId CurrencyController::SubscribeGlobalCallback(CurrencyCallback callback) {
    State& s = S();
    const engine::ListenerId id = ++s.nextGlobalId;
    auto& listeners = s.globalCallbacks[id];
    // The callback is added to each currency present now, and the listener ids are kept under one
    // global id. Before Init there are no currencies, so such a subscription would get an id but
    // hear nothing.
    std::vector<Currency>& currencies = Currencies();
    for (size_t i = 0; i < currencies.size(); ++i)
        listeners.emplace_back(i, currencies[i].OnCurrencyChanged.Add(callback));
    return id;
}

void CurrencyController::UnsubscribeGlobalCallback(engine::ListenerId id) {
    State& s = S();
    auto it = s.globalCallbacks.find(id);
    if (it == s.globalCallbacks.end()) return;
    std::vector<Currency>& currencies = Currencies();
    for (auto [index, listener] : it->second)
        if (index < currencies.size()) currencies[index].OnCurrencyChanged.Remove(listener);
    s.globalCallbacks.erase(it);
}

bool CurrencyController::IsInitialized() { return S().isInitialized; }

void CurrencyController::Reset() {
    State& s = S();
    if (CurrencyDatabase* db = s.database.get())
        for (Currency& c : db->currencies) {
            // The currencies belong to the database, not to State, so replacing State alone would
            // leave old listeners and saves attached to them.
            c.OnCurrencyChanged.Clear();
            c.SetSave(nullptr);
        }
    // The id count starts over too, so a global id from before must not be used afterwards.
    s = State{};
}

}  // namespace Corvane
