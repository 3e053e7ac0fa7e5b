#pragma once

#include <string>

namespace eng {

// Every registered component type with its fields: their types, defaults and
// whether the data must give them, read from the same Reflect code that reads
// the scene files. What `orvane --describe-components` prints.
std::string DescribeComponents();

}  // namespace eng
