/*
 * Builds a line of JSON from fields set in any order and writes it with sorted keys. Setting a
 * field adds a node with its value and appends its parent, kind and key to a shape string. Writing
 * compares that shape with the last one planned: if they differ, order and fixed text are worked
 * out anew, otherwise only the values are filled in between stored pieces. Each line runs from
 * Start through the setters to AppendTo, and objects handed out before a Start must not be used
 * after it.
 */
#include "engine/ReportLine.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>

// The json library's own shortest-digits writer, so numbers read exactly as
// they did when whole lines went through the library.
#include <nlohmann/detail/conversions/to_chars.hpp>

namespace eng {

void ReportObject::Set(std::string_view key, double value) { line_->Add(node_, key, ReportLine::Kind::Double).number = value; }

void ReportObject::Set(std::string_view key, std::string_view text) {
  ReportLine& line = *line_;
  const std::size_t at = line.strings_.size();
  line.strings_.append(text);
  ReportLine::Node& node = line.Add(node_, key, ReportLine::Kind::String);
  node.textAt = at;
  node.textLength = text.size();
}

void ReportObject::SetNull(std::string_view key) { line_->Add(node_, key, ReportLine::Kind::Null); }

ReportObject ReportObject::Object(std::string_view key) {
  line_->Add(node_, key, ReportLine::Kind::Object);
  // The new node is the last one. The handle keeps its index, not its address, so it stays good
  // when nodes_ grows.
  return ReportObject(*line_, line_->nodes_.size() - 1);
}

void ReportObject::SetBool(std::string_view key, bool value) { line_->Add(node_, key, ReportLine::Kind::Bool).flag = value; }

void ReportObject::SetSigned(std::string_view key, std::int64_t value) {
  line_->Add(node_, key, ReportLine::Kind::Signed).signedValue = value;
}

void ReportObject::SetUnsigned(std::string_view key, std::uint64_t value) {
  line_->Add(node_, key, ReportLine::Kind::Unsigned).unsignedValue = value;
}

ReportLine::ReportLine() {
  nodes_.reserve(128);
  shape_.reserve(2048);
  strings_.reserve(256);
}

ReportObject ReportLine::Start() {
  nodes_.clear();
  shape_.clear();
  strings_.clear();
  nodes_.emplace_back().kind = Kind::Object;
  return ReportObject(*this, 0);
}

// The returned reference holds only until the next Add, which may move the nodes, so callers fill
// in the value at once.
ReportLine::Node& ReportLine::Add(std::size_t parent, std::string_view key, Kind kind) {
  // The parent and kind go in too, so that two shapes compare as strings.
  const auto parentBits = static_cast<std::uint32_t>(parent);
  // As a line's first field, "hp" on the root adds four zero bytes for parent 0, one byte for the
  // kind, then "hp" and a zero byte. Its keyAt is therefore 5. Values stay out, so they can change
  // without a new plan.
  shape_.append(reinterpret_cast<const char*>(&parentBits), sizeof parentBits);
  shape_ += static_cast<char>(kind);
  const std::size_t at = shape_.size();
  shape_.append(key);
  shape_ += '\0';
  const std::size_t index = nodes_.size();
  Node& node = nodes_.emplace_back();
  node.keyAt = at;
  node.keyLength = key.size();
  node.kind = kind;
  // Looked up only now, because emplace_back may have moved the parent.
  Node& owner = nodes_[parent];
  if (owner.firstChild == 0) {
    owner.firstChild = index;
  } else {
    nodes_[owner.lastChild].nextSibling = index;
  }
  owner.lastChild = index;
  return node;
}

void ReportLine::AppendTo(std::string& out) {
  assert(!nodes_.empty() && "Start the line before writing it");
  // The same fields set in another order make another shape too, since the steps refer to nodes by
  // number.
  if (steps_.empty() || shape_ != plannedShape_) Plan();
  for (const Step& step : steps_) {
    out.append(literals_, step.literalAt, step.literalLength);
    if (step.node != kNoNode) WriteValue(nodes_[step.node], out);
  }
}

// For {"a":1,"b":{"c":2}} the steps are {"a": with the node of a, then ,"b":{"c": with the node of
// c, then }} and the newline with no node. Nested objects get no step of their own.
void ReportLine::Plan() {
  steps_.clear();
  literals_.clear();
  std::string literal;
  PlanObject(nodes_[0], literal);
  literal += '\n';
  EndLiteral(literal, kNoNode);
  plannedShape_ = shape_;
}

void ReportLine::PlanObject(const Node& node, std::string& literal) {
  const std::size_t base = order_.size();
  for (std::size_t child = node.firstChild; child != 0; child = nodes_[child].nextSibling) order_.push_back(child);
  const auto begin = order_.begin() + static_cast<std::ptrdiff_t>(base);
  std::sort(begin, order_.end(), [this](std::size_t a, std::size_t b) { return KeyOf(nodes_[a]) < KeyOf(nodes_[b]); });
  assert(std::adjacent_find(begin, order_.end(), [this](std::size_t a, std::size_t b) {
           return KeyOf(nodes_[a]) == KeyOf(nodes_[b]);
         }) == order_.end() && "a key set twice in one object");
  literal += '{';
  // Indexes are used because a nested call pushes onto order_ and may move it. That call cuts
  // order_ back to its own base before returning, so size() is again the end of this object's
  // children.
  for (std::size_t i = base; i < order_.size(); ++i) {
    if (i > base) literal += ',';
    const std::size_t index = order_[i];
    WriteString(KeyOf(nodes_[index]), literal);
    literal += ':';
    if (nodes_[index].kind == Kind::Object) {
      PlanObject(nodes_[index], literal);
    } else {
      EndLiteral(literal, index);
    }
  }
  literal += '}';
  order_.resize(base);
}

void ReportLine::EndLiteral(std::string& literal, std::size_t node) {
  steps_.push_back({literals_.size(), literal.size(), node});
  literals_ += literal;
  literal.clear();
}

void ReportLine::WriteValue(const Node& node, std::string& out) const {
  char digits[64];
  switch (node.kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Bool: out += node.flag ? "true" : "false"; return;
    case Kind::Signed: out.append(digits, std::to_chars(digits, digits + sizeof digits, node.signedValue).ptr); return;
    case Kind::Unsigned:
      out.append(digits, std::to_chars(digits, digits + sizeof digits, node.unsignedValue).ptr);
      return;
    case Kind::Double:
      // JSON has no way to write infinity or NaN, so they become null.
      if (!std::isfinite(node.number)) {
        out += "null";
      } else {
        out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, node.number));
      }
      return;
    case Kind::String: WriteString({strings_.data() + node.textAt, node.textLength}, out); return;
    case Kind::Object: return;  // planned with its fields
  }
}

void ReportLine::WriteString(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // Runs that need no escape, which is nearly everything, go in whole.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
    // character. Unsigned, it goes through unchanged.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    // In a"b the quote at 1 sends out the run "a" and moves plain to 2; the b follows with the
    // append after the loop.
    out.append(text.data() + plain, i - plain);
    plain = i + 1;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    }
  }
  out.append(text.data() + plain, text.size() - plain);
  out += '"';
}

}  // namespace eng
