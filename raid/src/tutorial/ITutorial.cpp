/*
 * Gives each known tutorial id its name as text; a value outside the cases comes back as its
 * number.
 */
#include "raid/tutorial/ITutorial.hpp"

std::string ToString(TutorialID id) {
    switch (id) {
        case TutorialID::None: return "None";
        case TutorialID::FirstLevel: return "FirstLevel";
        case TutorialID::CharacterUpgrade: return "CharacterUpgrade";
        case TutorialID::WeaponUpgrade: return "WeaponUpgrade";
    }
    return std::to_string(int(id));
}
