/*
 * Keeps the process-wide store of assets and fills it from JSON. A folder is split into files,
 * files into text and text into objects; each object is built by the factory for its type, given
 * its identity, read and added. FinishLoading then binds the queued references and only afterwards
 * calls OnLoaded, so an asset may refer to one loaded later. All of this shares one state object
 * with no locking, so calls must not overlap between threads.
 */
#include "engine/assets/AssetDatabase.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/AssetReader.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"

namespace engine {
namespace {

struct DbState {
    std::map<std::string, AssetDatabase::Factory> factories;
    // Sole owner of the assets; `all` and `byName` point into it and must be emptied along with
    // it.
    std::vector<std::unique_ptr<Asset>> owned;
    std::vector<Asset*> all;
    // Several assets may share a name; TryGet tells them apart by type.
    std::multimap<std::string, Asset*> byName;
    std::vector<std::function<void()>> deferred;
    // Index in `all` of the first asset whose OnLoaded is still to be called.
    size_t finishedUpTo = 0;
};

DbState& D() {
    // Built on first use, so types can be registered at any time, even during static
    // initialisation.
    static DbState d = [] {
        DbState s;
        s.factories["DataLibrary"] = [] { return std::make_unique<DataLibrary>(); };
        return s;
    }();
    return d;
}

bool LoadObject(const nlohmann::json& obj, const std::string& file, size_t index) {
    // An index of size_t(-1) marks a file holding a single object, which is reported without
    // brackets; others read like "a.json[2]".
    std::string where = file + (index == size_t(-1) ? "" : "[" + std::to_string(index) + "]");
    if (!obj.is_object()) {
        Log::Error(where + ": expected an asset object");
        return false;
    }
    auto type = obj.find("type");
    auto name = obj.find("name");
    if (type == obj.end() || !type->is_string()) {
        Log::Error(where + ": asset without a \"type\"");
        return false;
    }
    if (name == obj.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        Log::Error(where + ": asset without a \"name\"");
        return false;
    }
    auto f = D().factories.find(type->get<std::string>());
    if (f == D().factories.end()) {
        Log::Error(where + ": unknown asset type \"" + type->get<std::string>() + "\"");
        return false;
    }
    std::unique_ptr<Asset> asset = f->second();
    // Must come before Read, which may use the name (DataObject takes it as its default title),
    // and before Add, which files the asset under it.
    asset->SetIdentity(type->get<std::string>(), name->get<std::string>(), file);
    AssetReader reader(obj, file, asset->name());
    asset->Read(reader);
    AssetDatabase::Add(std::move(asset));
    return true;
}

}  // namespace

// Registering a type again replaces its factory.
void AssetDatabase::RegisterType(const std::string& type, Factory factory) { D().factories[type] = std::move(factory); }
bool AssetDatabase::IsTypeRegistered(const std::string& type) { return D().factories.count(type) > 0; }

int AssetDatabase::LoadText(const std::string& text, const std::string& sourceName) {
    // The last argument turns exceptions off; bad JSON comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Error(sourceName + ": not valid JSON; file skipped");
        return 0;
    }
    int n = 0;
    if (doc.is_array()) {
        // Each success adds 1, so rejected objects are left out of the count.
        for (size_t i = 0; i < doc.size(); ++i) n += LoadObject(doc[i], sourceName, i);
    } else if (doc.is_object() && doc.contains("assets") && !doc.contains("type")) {
        // An object that also has a "type" does not get here; it is read as an asset itself.
        const auto& list = doc["assets"];
        if (!list.is_array()) {
            Log::Error(sourceName + ": \"assets\" must be a list");
            return 0;
        }
        for (size_t i = 0; i < list.size(); ++i) n += LoadObject(list[i], sourceName, i);
    } else {
        n += LoadObject(doc, sourceName, size_t(-1));
    }
    return n;
}

int AssetDatabase::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(path + ": cannot be read");
        return 0;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadText(ss.str(), path);
}

int AssetDatabase::LoadDirectory(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Error("Asset folder \"" + dir + "\" does not exist");
        return 0;
    }
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(dir, ec), end; it != end && !ec; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path().string());
    // Directory iteration has no set order; sorting makes load order repeatable.
    std::sort(files.begin(), files.end());
    int n = 0;
    for (auto& f : files) n += LoadFile(f);
    // Waits for the last file so references can cross files. Callers of LoadFile or LoadText must
    // call FinishLoading themselves.
    FinishLoading();
    return n;
}

void AssetDatabase::FinishLoading() {
    DbState& d = D();
    // Moved out first, so a function that queues another does not change the list being walked;
    // the new one waits for the next call.
    auto deferred = std::move(d.deferred);
    d.deferred.clear();
    for (auto& fn : deferred) fn();
    // The size is read anew each round, so assets added by an OnLoaded get their own call in the
    // same pass. With 10 finished and 3 new, it runs over 10 to 12.
    for (size_t i = d.finishedUpTo; i < d.all.size(); ++i) d.all[i]->OnLoaded();
    d.finishedUpTo = d.all.size();
}

Asset* AssetDatabase::Add(std::unique_ptr<Asset> asset) {
    DbState& d = D();
    Asset* raw = asset.get();
    d.owned.push_back(std::move(asset));
    d.all.push_back(raw);
    // The name is copied as the key here, so it must be set before Add; renaming later does not
    // move the entry.
    d.byName.emplace(raw->name(), raw);
    return raw;
}

Asset* AssetDatabase::Find(const std::string& name) {
    auto it = D().byName.find(name);
    return it == D().byName.end() ? nullptr : it->second;
}

std::vector<Asset*> AssetDatabase::FindAll(const std::string& name) {
    std::vector<Asset*> out;
    auto [b, e] = D().byName.equal_range(name);
    // Equal names come out in the order they were added, so TryGet returns the earliest of the
    // wanted type.
    for (auto it = b; it != e; ++it) out.push_back(it->second);
    return out;
}

const std::vector<Asset*>& AssetDatabase::All() { return D().all; }

void AssetDatabase::DeferResolve(std::function<void()> resolve) { D().deferred.push_back(std::move(resolve)); }

void AssetDatabase::LogMissing(const std::string& name) {
    Log::Error("Asset \"" + name + "\" was not found (or has another type)");
}

void AssetDatabase::Clear() {
    DbState& d = D();
    // Queued functions point into the assets, so they go too. Every asset pointer handed out
    // earlier is dead after this.
    d.deferred.clear();
    d.byName.clear();
    d.all.clear();
    d.owned.clear();
    d.finishedUpTo = 0;
}

}  // namespace engine
