#pragma once
// The data-object library: objects with a unique title and an icon, found by title and listed by type in
// library order, with an initialised flag that loading waits for.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/DataObject.hpp"

namespace engine {

class DataLibrary : public Asset {
public:
    void Read(AssetReader& reader) override;
    void OnLoaded() override;

    bool IsInitialized() const { return initialized_; }
    void SetInitialized(bool value) { initialized_ = value; }

    // First object with that title, or null.
    DataObject* GetByTitle(const std::string& title) const;
    template <class T>
    T* GetByTitle(const std::string& title) const {
        return dynamic_cast<T*>(GetByTitle(title));
    }
    template <class T>
    std::vector<T*> GetAllOfType() const {
        std::vector<T*> out;
        for (DataObject* o : objects_)
            if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    const std::vector<DataObject*>& objects() const { return objects_; }
    void Add(DataObject* object);

private:
    std::vector<std::string> names_;
    bool includeAll_ = false;
    bool initialized_ = false;
    std::vector<DataObject*> objects_;
};

}  // namespace engine
