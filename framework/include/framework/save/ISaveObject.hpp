#pragma once
// A save object: plain data kept in the save container under a name, stored as JSON (its fields by
// name). A class takes part by deriving from ISaveObject and giving nlohmann::json its fields, with
// defaults for fields the text lacks:
//
//   class LevelSave : public ISaveObject {
//   public:
//       void Flush() override {}
//       int level = 0;
//       std::vector<int> stars;
//       NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelSave, level, stars)
//   };
#include <concepts>

namespace Corvane {

class ISaveObject {
public:
    virtual ~ISaveObject() = default;
    // Called just before every write, so the object can copy live state into its fields.
    virtual void Flush() = 0;
};

template <class T>
concept SaveObject = std::derived_from<T, ISaveObject> && std::default_initializable<T>;

}  // namespace Corvane
