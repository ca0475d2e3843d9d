#pragma once
// Save object of one tutorial: "TUTORIAL:" followed by its id's name (e.g. "TUTORIAL:FirstLevel").
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"
#include "raid/tutorial/ITutorial.hpp"

class TutorialBaseSave final : public Corvane::ISaveObject {
public:
    static std::string SaveName(TutorialID id) { return "TUTORIAL:" + ToString(id); }

    void Flush() override {}
    bool isActive = false;
    bool isFinished = false;
    int32_t progress = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(TutorialBaseSave, isActive, isFinished, progress)
};
