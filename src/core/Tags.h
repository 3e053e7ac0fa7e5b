#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The tags the game's code looks for. A contact means what the touched
// object's tag says, and the hero alone decides what that is; everyone else
// finds objects by these names, so they are written here once.
namespace Orvane::tags {

inline constexpr std::string_view kGameManager = "GameManager";
inline constexpr std::string_view kInterfaceManager = "InterfaceManager";

// A passed obstacle: the hero counts it once and switches the zone off.
inline constexpr std::string_view kScored = "Scored";
// Leaving the playfield: the hero dies at once.
inline constexpr std::string_view kOutOfBounds = "OutOfBounds";

inline constexpr std::string_view kPillar = "Pillar";
// A pillar pair and its scoring zone hang under one parent with this tag.
inline constexpr std::string_view kPillarParent = "Pillar_Parent";
inline constexpr std::string_view kHarpy = "Harpy";
// Bolts of the gods, and any projectile that hurts as one does.
inline constexpr std::string_view kLightning = "Lightning";
inline constexpr std::string_view kMedusa = "Medusa";
inline constexpr std::string_view kChimeraSwipe = "ChimeraSwipe";

// Touching any of these costs the hero a health point.
inline constexpr std::array kHazards{kPillar, kHarpy, kLightning, kMedusa, kChimeraSwipe};
inline bool IsHazard(std::string_view tag) {
  return std::find(kHazards.begin(), kHazards.end(), tag) != kHazards.end();
}

// The object each boss stage creates, found again by this tag to send the
// boss away at the end of its stage and to clear it before the next run.
inline constexpr std::string_view kPhoenix = "Phoenix";
inline constexpr std::string_view kDragonManager = "DragonManager";
inline constexpr std::string_view kChimera = "Chimera";
inline constexpr std::string_view kArgus = "Argus";
// Medusa's body and beam hurt, so her object carries the hazard tag kMedusa.
// The dragon's heads, each with its own fire point.
inline constexpr std::string_view kDragon = "Dragon";

// Markers of the bosses' flights: the phoenix's spot is where the phoenix,
// Medusa, the chimera and Argus come to; the exit is where they fly off to.
inline constexpr std::string_view kPhoenixEnter = "PhoenixEnter";
inline constexpr std::string_view kPhoenixExit = "PhoenixExit";
inline constexpr std::string_view kDragonEnter = "DragonEnter";
inline constexpr std::string_view kDragonExit = "DragonExit";

}  // namespace Orvane::tags
