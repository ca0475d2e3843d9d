/*
 * Holds the active storage back end and supplies a default one, made on first request, which
 * passes load, save and delete on to Serializer.
 */
#include "framework/save/BaseSaveWrapper.hpp"

#include "framework/save/Serializer.hpp"

namespace Corvane {
namespace {

std::shared_ptr<BaseSaveWrapper>& Active() {
    static std::shared_ptr<BaseSaveWrapper> active;
    return active;
}

}  // namespace

std::shared_ptr<BaseSaveWrapper> BaseSaveWrapper::ActiveWrapper() {
    if (!Active()) Active() = std::make_shared<DefaultSaveWrapper>();
    return Active();
}

// Null is allowed: the next ActiveWrapper call then makes a new default back end.
void BaseSaveWrapper::SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper) { Active() = std::move(wrapper); }

GlobalSave DefaultSaveWrapper::Load(const std::string& fileName) { return Serializer::Deserialize(fileName, false); }

bool DefaultSaveWrapper::Save(const GlobalSave& globalSave, const std::string& fileName) {
    return Serializer::Serialize(globalSave, fileName);
}

void DefaultSaveWrapper::Delete(const std::string& fileName) { Serializer::DeleteFileAtPDP(fileName); }

}  // namespace Corvane
