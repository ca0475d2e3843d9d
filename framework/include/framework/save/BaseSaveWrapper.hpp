#pragma once
// Where the save container keeps its root. The default keeps it in the persistent data folder through
// Serializer and lets the container write from a worker thread; another back end (a test's, a cloud
// one) replaces it with SetActiveWrapper before the container starts.
#include <memory>
#include <string>

#include "framework/save/GlobalSave.hpp"

namespace Corvane {

class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    // The stored root, or an empty one.
    virtual GlobalSave Load(const std::string& fileName) = 0;
    // False when it was not stored (the back end logs why). May run on the save writer's worker.
    virtual bool Save(const GlobalSave& globalSave, const std::string& fileName) = 0;
    virtual void Delete(const std::string& fileName) = 0;
    // Whether Save may run on a worker thread.
    virtual bool UseThreads() const { return false; }

    // The back end in use: a DefaultSaveWrapper until another is set.
    static std::shared_ptr<BaseSaveWrapper> ActiveWrapper();
    static void SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper);
};

class DefaultSaveWrapper : public BaseSaveWrapper {
public:
    GlobalSave Load(const std::string& fileName) override;
    bool Save(const GlobalSave& globalSave, const std::string& fileName) override;
    void Delete(const std::string& fileName) override;
    bool UseThreads() const override { return true; }
};

}  // namespace Corvane
