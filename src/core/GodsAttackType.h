/*
 * Numbers the gods' attack tables and ties each number to the text name that NameOf looks up.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/FieldReader.h"

namespace Orvane {

// Which of the gods' attack tables a gods stage plays.
enum class GodsAttackType : int32_t {
  NONE = 0,
  GODS_TYPE_ENDLESS = 1,
  GODS_TYPE_1 = 2,
  GODS_TYPE_2 = 3,
  GODS_TYPE_3 = 4,
  // Equals the number of values before it, so it has no name below, and NameOf would give "?" for
  // it.
  MAX_NUM_ATTACK_TYPES = 5,
};

}  // namespace Orvane

template <>
struct eng::EnumNames<Orvane::GodsAttackType> {
  using T = Orvane::GodsAttackType;
  static constexpr std::array<std::pair<std::string_view, T>, 5> entries{{
      {"NONE", T::NONE},
      {"GODS_TYPE_ENDLESS", T::GODS_TYPE_ENDLESS},
      {"GODS_TYPE_1", T::GODS_TYPE_1},
      {"GODS_TYPE_2", T::GODS_TYPE_2},
      {"GODS_TYPE_3", T::GODS_TYPE_3},
  }};
};
