// Records a play-through's input script from a plan: it plays the shipped game headless as `holdout
// --headless --size 720x1280 --seed S` does and gives the input a player would, writing each tap and each
// held key with the game time it happened at. Replayed by `holdout --script`, the file plays the same run.
//
//   playthrough_recorder PLAN.json OUT.json SECONDS
//
// A plan is {"seed": S, "steps": [...]}, the steps taken one after another:
//   {"at": T, ...}                 any step waits for game time T first
//   {"tap": PATH}                  a tap on the UI object at PATH ("#N" is the N-th child)
//   {"doubleTap": PATH}            two taps 0.1 s apart
//   {"wait": S}                    S seconds
//   {"until": WHAT, "timeout": S}  until "raid" is live, the "camp" is up, the bag screen is "bagShown" or
//                                  "bagHidden", the finder offers a "target", or a raid "end" is on screen
//   {"walk": [X, Z], "tol": D}     held keys along the navigation path until within D of the point
//   {"hold": KEYS, "for": S}       KEYS (e.g. "WD") held for S seconds
//   {"fight": R, "timeout": S}     until no living enemy is within R: walks at the nearest until it is aimed at
//   {"loot": [TITLES]}             once the open container is searched, double taps on its cells holding one of
//                                  TITLES ("*": any)
//   {"print": true}                the player's state and the inventory, on stdout
// Any step may carry a "note", copied onto the event it records. A step that cannot be done stops the plan
// and the recorder exits with 1. The enemies, the loot and the frame loop are seeded, so a plan replays
// the same way until the game itself changes; then record the script again from its plan.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Game.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/trophy/SearchInteraction.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/ui/game/BackpackUI.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/GameOverUI.hpp"

using engine::Vector3;
using nlohmann::json;

namespace {

constexpr double kDoubleTapGap = 0.1;   // within the cells' double-click time
constexpr float kLookAhead = 2.0f;      // metres along the path the held keys aim at
constexpr float kKeepDirection = 0.86f; // a held direction stays while this close to the wanted one
constexpr double kKeepAtLeast = 0.25;   // seconds a new direction is held before the next change

struct Recorder {
    json plan;
    size_t step = 0;
    double stepStart = -1;
    json events = json::array();
    std::set<std::string> held;
    std::string heldDirection;
    double directionSince = 0;
    std::vector<engine::Vector2> releases;
    int doubleTapPhase = 0;
    double firstTap = 0;
    bool failed = false;
};

Recorder& R() {
    static Recorder r;
    return r;
}

double Now() { return double(engine::Time::unscaledTime()); }
// The frame's time, rounded down to the millisecond: the replay fires the event on this same frame.
double Stamp() { return std::floor((Now() - 1e-7) * 1000.0) / 1000.0; }

const json& Current() { return R().plan["steps"][R().step]; }

void Record(json e) {
    json out = {{"time", Stamp()}};
    out.update(e);
    if (Current().contains("note") && e["type"] != "keyUp") out["note"] = Current()["note"];
    R().events.push_back(out);
}

void Fail(const std::string& why) {
    std::printf("%8.3f step %zu: %s\n", Now(), R().step, why.c_str());
    R().failed = true;
}

void Hold(const std::set<std::string>& keys) {
    Recorder& r = R();
    for (auto it = r.held.begin(); it != r.held.end();) {
        if (keys.count(*it)) {
            ++it;
            continue;
        }
        engine::Input::Post({engine::InputEvent::Type::KeyUp, int(engine::KeyCodeFromName(*it))});
        Record({{"type", "keyUp"}, {"key", *it}});
        it = r.held.erase(it);
    }
    for (const std::string& k : keys)
        if (r.held.insert(k).second) {
            engine::Input::Post({engine::InputEvent::Type::KeyDown, int(engine::KeyCodeFromName(k))});
            Record({{"type", "keyDown"}, {"key", k}});
        }
}

void HoldDirection(const std::string& direction) {
    Recorder& r = R();
    if (direction == r.heldDirection) return;
    r.heldDirection = direction;
    std::set<std::string> keys;
    for (char c : direction) keys.insert(std::string(1, c));
    Hold(keys);
}

bool Tap(const std::string& path) {
    const auto at = engine::ui::RectTransformUtility::ScreenCenterOf(engine::ui::RectTransformUtility::FindByPath(path));
    if (!at) {
        Fail("nothing to tap at \"" + path + "\"");
        return false;
    }
    engine::Input::InjectTouchDown(0, *at);
    R().releases.push_back(*at);
    Record({{"type", "tap"}, {"path", path}});
    return true;
}

Vector3 PlayerPosition() {
    engine::Transform* t = CharacterBehaviour::Transform();
    return t ? t->position() : Vector3(0.0f);
}

float Flat(const Vector3& a, const Vector3& b) { return glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z)); }

void Print() {
    const Vector3 p = PlayerPosition();
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    const GameFunctionUI* hud = GameFunctionUI::Instance();
    std::printf("%8.3f step %zu: at (%.2f, %.2f), health %.0f, kills %d\n", Now(), R().step, p.x, p.z,
                player ? player->CurrentHealth() : -1.0f, hud ? hud->AllKill : -1);
    const InventoryManager* inventory = InventoryManager::Instance();
    if (!inventory) return;
    auto list = [](const char* name, const InventoryList& cells) {
        std::printf("  %s:", name);
        for (const InventoryCell& c : cells)
            if (!c || c->IsEmpty())
                std::printf(" -");
            else
                std::printf(" [%s x%d%s%s]", c->ItemData->title().c_str(), c->Quantity, c->IsBuyShop ? " bought" : "",
                            c->IsGame ? " found" : "");
        std::printf("\n");
    };
    std::printf("  coins %d\n", inventory->Cost);
    list("weapons", inventory->WeaponItems);
    list("backpack", inventory->BackpackItems);
    list("safe box", inventory->SafeBoxItems);
    list("warehouse", inventory->CwarehouseItems);
}

// The held keys that best follow the navigation path to `goal`, turned by the camera.
std::string DirectionTo(const Vector3& goal) {
    Recorder& r = R();
    const Vector3 from = PlayerPosition();
    const engine::NavMeshPath path = engine::NavMesh::CalculatePath(from, goal);
    // Off the reachable mesh (a door's edge): straight at it.
    Vector3 aim = goal;
    if (path.status == engine::NavMeshPathStatus::Complete && path.corners.size() >= 2) {
        aim = path.corners.back();
        float left = kLookAhead;
        for (size_t i = 1; i < path.corners.size(); ++i) {
            const Vector3 a = path.corners[i - 1], b = path.corners[i];
            const float length = Flat(a, b);
            if (length >= left) {
                aim = a + (b - a) * (left / length);
                break;
            }
            left -= length;
        }
    }
    if (Flat(aim, from) < 1e-3f) return "";
    const Vector3 world = glm::normalize(Vector3(aim.x - from.x, 0.0f, aim.z - from.z));
    const Vector3 wanted = engine::math::AngleAxis(-Zarn::CameraController::CameraYaw(), engine::math::Up()) * world;
    static const std::vector<std::pair<std::string, Vector3>> kDirections = {
        {"W", {0, 0, 1}},  {"WD", {1, 0, 1}},   {"D", {1, 0, 0}},  {"SD", {1, 0, -1}},
        {"S", {0, 0, -1}}, {"SA", {-1, 0, -1}}, {"A", {-1, 0, 0}}, {"WA", {-1, 0, 1}}};
    auto score = [&](const std::string& name) {
        for (const auto& [n, v] : kDirections)
            if (n == name) return glm::dot(glm::normalize(v), wanted);
        return -2.0f;
    };
    if (!r.heldDirection.empty() &&
        (score(r.heldDirection) > kKeepDirection || Now() - r.directionSince < kKeepAtLeast))
        return r.heldDirection;
    r.directionSince = Now();
    std::string best;
    float bestScore = -2.0f;
    for (const auto& [n, v] : kDirections)
        if (score(n) > bestScore) bestScore = score(n), best = n;
    return best;
}

bool Reached(const std::string& what) {
    if (what == "raid") return GameController::IsGameActive();
    if (what == "camp") return engine::SceneManager::GetActiveScene()->buildIndex() == 1 && InventoryManager::Instance();
    if (what == "bagShown") return BackpackUI::Instance() && BackpackUI::Instance()->IsShown();
    if (what == "bagHidden") return !BackpackUI::Instance() || !BackpackUI::Instance()->IsShown();
    if (what == "end") return GameOverUI::CurrentEnd() != RaidEnd::None;
    if (what == "target")
        for (const SearchInteraction* finder : engine::FindObjectsOfType<SearchInteraction>())
            if (finder->Target.get()) return true;
    return false;
}

// Runs the current step for this frame; true once it is done.
bool RunStep(const json& s) {
    Recorder& r = R();
    const double elapsed = Now() - r.stepStart;
    if (s.contains("tap")) {
        Tap(s["tap"]);
        return true;
    }
    if (s.contains("doubleTap")) {
        if (r.doubleTapPhase == 0) {
            r.doubleTapPhase = Tap(s["doubleTap"]) ? 1 : 0;
            r.firstTap = Now();
            return false;
        }
        if (Now() - r.firstTap < kDoubleTapGap) return false;
        r.doubleTapPhase = 0;
        Tap(s["doubleTap"]);
        return true;
    }
    if (s.contains("wait")) return elapsed >= s["wait"].get<double>();
    if (s.contains("print")) {
        Print();
        return true;
    }
    if (s.contains("until")) {
        if (Reached(s["until"])) return true;
        if (elapsed > s.value("timeout", 120.0)) Fail("never " + s["until"].get<std::string>());
        return false;
    }
    if (s.contains("hold")) {
        HoldDirection(s["hold"]);
        if (elapsed < s.value("for", 1.0)) return false;
        HoldDirection("");
        return true;
    }
    if (s.contains("loot")) {
        const InventoryManager* inventory = InventoryManager::Instance();
        const Trophy* trophy = inventory ? inventory->_Trophy.get() : nullptr;
        if (!trophy) {
            Fail("no container is open");
            return false;
        }
        for (int state : trophy->TrophySearchItems)
            if (state == Trophy::NotSearched) return false;
        const std::vector<std::string> wanted = s["loot"].get<std::vector<std::string>>();
        json taps = json::array();
        for (size_t i = 0; i < trophy->TrophyItems.size(); ++i) {
            const InventoryCell& cell = trophy->TrophyItems[i];
            if (!cell || cell->IsEmpty()) continue;
            bool take = false;
            for (const std::string& w : wanted) take = take || w == "*" || w == cell->ItemData->title();
            if (take)
                taps.push_back({{"doubleTap", "Bag Canvas/BackpackUI/TrophyFrame/TrophyScrollRect/Content/#" + std::to_string(i)}});
        }
        json& steps = r.plan["steps"];
        steps.insert(steps.begin() + long(r.step) + 1, taps.begin(), taps.end());
        return true;
    }
    // Walking and fighting move only while the raid runs.
    if (engine::Time::timeScale() == 0.0f) return false;
    if (s.contains("walk")) {
        const Vector3 goal(s["walk"][0].get<float>(), 0.0f, s["walk"][1].get<float>());
        if (Flat(goal, PlayerPosition()) < s.value("tol", 0.6f)) {
            HoldDirection("");
            return true;
        }
        if (elapsed > s.value("timeout", 90.0)) Fail("the walk never arrived");
        HoldDirection(DirectionTo(goal));
        return false;
    }
    if (s.contains("fight")) {
        const BaseEnemyBehavior* nearest = nullptr;
        float best = s["fight"].get<float>();
        for (const BaseEnemyBehavior* e : ActiveRoom::GetAliveEnemies())
            if (const float d = Flat(e->Position(), PlayerPosition()); d < best) best = d, nearest = e;
        if (!nearest) {
            HoldDirection("");
            return true;
        }
        if (elapsed > s.value("timeout", 60.0)) Fail("the fight never ended");
        const bool aimedAt = CharacterBehaviour::GetClosestEnemy() && best < 5.0f;
        HoldDirection(aimedAt ? "" : DirectionTo(nearest->Position()));
        return false;
    }
    Fail("an unknown step");
    return false;
}

void Frame() {
    Recorder& r = R();
    for (const engine::Vector2& at : r.releases) engine::Input::InjectTouchUp(0, at);
    r.releases.clear();
    // One step a frame at most: the next one starts on the frame after.
    if (r.failed || r.step >= r.plan["steps"].size()) return;
    const json& s = Current();
    if (r.stepStart < 0) r.stepStart = Now();
    if (s.contains("at") && Now() + 1e-9 < s["at"].get<double>()) return;
    if (!RunStep(s) || r.failed) return;
    ++r.step;
    r.stepStart = -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: playthrough_recorder PLAN.json OUT.json SECONDS\n");
        return 2;
    }
    Recorder& r = R();
    std::ifstream in(argv[1]);
    r.plan = json::parse(in, nullptr, false);
    if (!r.plan.is_object() || !r.plan["steps"].is_array()) {
        std::fprintf(stderr, "playthrough_recorder: %s is no plan\n", argv[1]);
        return 2;
    }
    const std::string data = std::filesystem::temp_directory_path() / "playthrough-recorder";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    engine::Application::SetPersistentDataPath(data);
    engine::Log::SetFile(data + "/run.log");
    // As `holdout --headless --size 720x1280 --seed S` starts.
    engine::Random::InitState(r.plan.value("seed", 20261227u));
    engine::Loop::Configure(engine::LoopConfig{true, 1.0 / 60.0});
    engine::Screen::SetSize(720, 1280);
    content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
    engine::ui::RectTransformUtility::InstallScriptTargets();
    engine::Input::Install();
    // Where a script's events act: before the input system applies them.
    engine::Loop::AddSystem(engine::LoopPhase::Input, "playthrough recorder", [] { Frame(); }, -10);
    engine::SceneManager::LoadScene(0);
    engine::Loop::RunSeconds(std::atof(argv[3]));
    const bool done = !r.failed && r.step >= r.plan["steps"].size();
    Print();
    std::ofstream out(argv[2]);
    out << "{\"events\": [\n";
    for (size_t i = 0; i < r.events.size(); ++i)
        out << "  " << r.events[i].dump(-1, ' ', false) << (i + 1 < r.events.size() ? ",\n" : "\n");
    out << "]}\n";
    engine::Application::Quit();
    engine::Loop::Frame();
    engine::Loop::Reset();
    if (!done) std::fprintf(stderr, "playthrough_recorder: the plan stopped at step %zu\n", r.step);
    return done ? 0 : 1;
}
