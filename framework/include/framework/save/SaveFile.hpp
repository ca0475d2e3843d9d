#pragma once
// The bytes of the file "save": one MS-NRBF stream of the GlobalSave graph, laid out as the run-time's
// binary formatter writes the classes Corvane.GlobalSave and Corvane.SavedDataContainer, so that .NET
// code with those classes reads it and writes what we read.
#include <optional>
#include <string>
#include <string_view>

#include "framework/save/GlobalSave.hpp"

namespace Corvane {

class SaveFile {
public:
    // The code library the stream names for the game's classes.
    static constexpr std::string_view kLibrary = "Holdout, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The stream of `globalSave`; empty with the reason in `error` when it cannot be laid out.
    static std::string Encode(const GlobalSave& globalSave, std::string* error = nullptr);
    // The root held by `bytes`, not yet prepared for a run (see GlobalSave::Init); nullopt with the
    // reason when they are not a stream of that shape (class layouts included, as the run-time
    // resolves them). The stored list is read past: a load rebuilds it from the array. A record whose
    // text is not valid UTF-8 loses the text (logged; it starts from its defaults) and the root is
    // marked to keep the file before it is written over.
    static std::optional<GlobalSave> Decode(std::string_view bytes, std::string* error = nullptr);
};

}  // namespace Corvane
