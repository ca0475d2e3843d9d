#pragma once
// One entry of a gun's ladder: what reaching it costs and every number of the gun while it is mounted
// at this entry. Inventory guns use entries 0 to 3 as wear tiers, from new to worn.
#include <string>

#include "framework/core/DuoTypes.hpp"
#include "framework/currency/Currency.hpp"

namespace engine {
class AssetReader;
}

struct WeaponUpgrade {
    int price = 0;  // entry 1: also the cards that unlock the weapon
    Corvane::CurrencyType currencyType = Corvane::CurrencyType::Coins;
    std::string previewSprite;
    std::string weaponPrefab;  // object template of the gun model; empty: none
    std::string bulletPrefab;  // object template of its bullet
    Corvane::DuoInt damage{0, 0};
    float rangeRadius = 0.0f;  // radius of the enemy detector and the aim ring
    float fireRate = 1.0f;     // shots per second, above 0
    float spread = 0.0f;       // degrees
    int power = 0;             // strength rating for the difficulty balance
    Corvane::DuoInt bulletsPerShot{1, 1};       // pellets per shot, at least 1
    Corvane::DuoFloat bulletSpeed{20.0f, 20.0f};  // above 0
    int keyUpgradeNumber = -1;  // -1: not a key stage

    // Refuses a fire rate or bullet speed of 0 or below and fewer than one pellet (logged, default kept).
    void Read(const engine::AssetReader& reader);
};
