#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/ReportLine.h"

namespace eng::testkit {

// What `write` adds to a report line, read back as JSON.
template <typename Write>
nlohmann::json ReportJson(Write&& write) {
  ReportLine line;
  write(line.Start());
  std::string text;
  line.AppendTo(text);
  return nlohmann::json::parse(text);
}

}  // namespace eng::testkit
