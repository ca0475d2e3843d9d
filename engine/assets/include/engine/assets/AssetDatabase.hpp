#pragma once
// Loads every data asset under a folder, answers typed look-ups by name, lists assets of a type in load
// order. Load order is the sorted file path, then the order inside a file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"

namespace engine {

class AssetDatabase {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;

    static void RegisterType(const std::string& type, Factory factory);
    template <class T>
    static void RegisterType(const std::string& type) {
        RegisterType(type, [] { return std::make_unique<T>(); });
    }
    static bool IsTypeRegistered(const std::string& type);

    // Every *.json below `dir`. A file holds one asset object, an array of them, or {"assets": [...]}.
    // Malformed files and fields are logged with the file and field; loading goes on. Returns assets loaded.
    static int LoadDirectory(const std::string& dir);
    static int LoadFile(const std::string& path);
    static int LoadText(const std::string& text, const std::string& sourceName);
    // Resolves references and calls OnLoaded for everything loaded since the last call.
    static void FinishLoading();

    // Takes ownership of an asset made in code.
    static Asset* Add(std::unique_ptr<Asset> asset);

    static Asset* Find(const std::string& name);
    // Null with a logged error when missing or of another type.
    template <class T>
    static T* Get(const std::string& name) {
        T* t = TryGet<T>(name);
        if (!t) LogMissing(name);
        return t;
    }
    template <class T>
    static T* TryGet(const std::string& name) {
        for (Asset* a : FindAll(name))
            if (T* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> GetAll() {
        std::vector<T*> out;
        for (Asset* a : All())
            if (T* t = dynamic_cast<T*>(a)) out.push_back(t);
        return out;
    }
    static const std::vector<Asset*>& All();
    static std::vector<Asset*> FindAll(const std::string& name);

    // Called by AssetReader for each AssetRef it reads; resolved by FinishLoading.
    static void DeferResolve(std::function<void()> resolve);

    static void Clear();  // assets only; registered types stay

private:
    static void LogMissing(const std::string& name);
};

}  // namespace engine
