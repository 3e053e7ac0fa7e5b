#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ReportLine;

// One JSON object of a report line, nested or not. Fields may be set in any
// order; they are written sorted by key. A key is set once per line.
class ReportObject {
 public:
  template <std::integral T>
  void Set(std::string_view key, T value) {
    if constexpr (std::same_as<T, bool>) {
      SetBool(key, value);
    } else if constexpr (std::is_signed_v<T>) {
      SetSigned(key, static_cast<std::int64_t>(value));
    } else {
      SetUnsigned(key, static_cast<std::uint64_t>(value));
    }
  }
  // A float is written as the double it widens to, like every number the
  // report has carried.
  void Set(std::string_view key, double value);
  void Set(std::string_view key, std::string_view text);
  void Set(std::string_view key, const char* text) { Set(key, std::string_view(text)); }
  void SetNull(std::string_view key);
  ReportObject Object(std::string_view key);

 private:
  friend class ReportLine;
  ReportObject(ReportLine& line, std::size_t node) : line_(&line), node_(node) {}
  void SetBool(std::string_view key, bool value);
  void SetSigned(std::string_view key, std::int64_t value);
  void SetUnsigned(std::string_view key, std::uint64_t value);

  ReportLine* line_;
  std::size_t node_;
};

// A report line built field by field and written as one line of JSON, byte
// for byte as the json library would write the same object (keys sorted, the
// shortest digits that read back as the same double). Its storage is kept
// from line to line, so a long run writes its report without allocating; and
// as long as a line has the same fields as the one before, their sorted order
// and quoted keys are reused, so only the values are written anew.
class ReportLine {
 public:
  ReportLine();
  // Empties the line and returns its top-level object.
  ReportObject Start();
  // Appends the line's JSON text and a newline to `out`.
  void AppendTo(std::string& out);

 private:
  friend class ReportObject;
  enum class Kind : std::uint8_t { Null, Bool, Signed, Unsigned, Double, String, Object };
  struct Node {
    std::size_t keyAt = 0, keyLength = 0;  // in shape_
    Kind kind = Kind::Null;
    union {
      bool flag;
      std::int64_t signedValue;
      std::uint64_t unsignedValue;
      double number = 0;
    };
    std::size_t textAt = 0, textLength = 0;  // a string's bytes in strings_
    std::size_t firstChild = 0, lastChild = 0, nextSibling = 0;  // 0: none (node 0 is the root)
  };
  // Writing a line: the text up to a value, then the value of `node` (none
  // for the closing text at the end).
  struct Step {
    std::size_t literalAt, literalLength;  // in literals_
    std::size_t node;
  };
  static constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);

  Node& Add(std::size_t parent, std::string_view key, Kind kind);
  std::string_view KeyOf(const Node& node) const { return {shape_.data() + node.keyAt, node.keyLength}; }
  void Plan();
  void PlanObject(const Node& node, std::string& literal);
  void EndLiteral(std::string& literal, std::size_t node);
  void WriteValue(const Node& node, std::string& out) const;
  static void WriteString(std::string_view text, std::string& out);

  std::vector<Node> nodes_;
  // Each field's parent, kind and key, in the order they were set: two lines
  // with the same shape are written by the same steps.
  std::string shape_;
  std::string plannedShape_;
  std::string strings_;  // the string values, back to back
  std::vector<Step> steps_;
  std::string literals_;
  std::vector<std::size_t> order_;  // children being sorted, as a stack across nesting levels
};

}  // namespace eng
