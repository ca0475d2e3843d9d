#pragma once
// How rare a template weapon is; its display name and colours are a RarityData record of the database.
#include <string>

enum class Rarity : int { Common = 0, Uncomon = 1, Rare = 2, Epic = 3, Legendary = 4 };

// "Common", "Uncomon", ... as the value is named; the number for a value outside the enumeration.
std::string RarityName(Rarity rarity);
