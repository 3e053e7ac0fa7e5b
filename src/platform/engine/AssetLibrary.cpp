/*
 * Turns asset paths from scene data into shared sprites, font indexes and audio clips. Each load
 * first looks in its own cache, keyed by the path text as written; on a miss it checks the path,
 * examines the file under the root and fills the cache only on success, so a failed load is tried
 * afresh next time. Sprites and fonts hold indexes into the path tables, so entries there must
 * keep their places. Picture sizes come from the file's header or opening tag, without decoding
 * the picture.
 */
#include "engine/AssetLibrary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/AudioDevice.h"
#include "engine/RegularFile.h"

namespace eng {

namespace {

// A PNG starts with an 8-byte signature, then a 4-byte chunk length and a 4-byte chunk type, so
// the width lies at byte 16 and the height at byte 20, both big-endian; hence the 24-byte minimum.
// A zero side is refused.
bool ReadPngSize(const std::string& bytes, Vec2& size) {
  if (bytes.size() < 24) return false;
  const auto* header = reinterpret_cast<const unsigned char*>(bytes.data());
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, header)) return false;
  auto be32 = [&](int at) {
    return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
           (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]);
  };
  size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
  return size.x > 0 && size.y > 0;
}

// A length such as "120" or "12.5"; anything else (".", "1.2.3") is not one.
bool ParseLength(const std::string& text, float& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  // from_chars also accepts "inf" and "nan", which isfinite turns away; requiring stop == end
  // rejects trailing text such as "120em".
  return error == std::errc() && stop == end && std::isfinite(out) && out > 0;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of attribute `name` in the text of one element's opening tag,
// such as width="120px"; empty when it is not there.
std::string AttributeValue(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A hit inside a longer name, such as width in stroke-width, is passed over, because a real
    // attribute follows white space.
    if (at == 0 || !IsSpace(tag[at - 1])) continue;
    size_t i = at + name.size();
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    // The value ends at the same kind of quote that opened it.
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return "";
    return std::string(tag.substr(i + 1, close - i - 1));
  }
  return "";
}

// A size in pixels: "120", "12.5" or "120px".
bool ParsePixels(std::string text, float& out) {
  if (text.size() > 2 && text.compare(text.size() - 2, 2, "px") == 0) text.resize(text.size() - 2);
  return ParseLength(text, out);
}

bool ReadSvgSize(const std::string& s, Vec2& size) {
  const auto open = s.find("<svg");
  if (open == std::string::npos) return false;
  // If no '>' follows, the count comes out huge and substr clamps it to the end of the text.
  const std::string_view tag = std::string_view(s).substr(open, s.find('>', open) - open);
  return ParsePixels(AttributeValue(tag, "width"), size.x) &&
         ParsePixels(AttributeValue(tag, "height"), size.y);
}

}  // namespace

bool StaysInsideItsFolder(const std::filesystem::path& relative) {
  // On Windows "C:a.png" is not absolute yet has a root name, and joining it could replace the
  // asset folder.
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  // Any ".." part is refused, even in "a/../b.png", which would end up inside; "a..b.png" is an
  // ordinary name and passes.
  return std::none_of(relative.begin(), relative.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

bool ReadPictureSize(const std::filesystem::path& file, Vec2& size, std::string& error) {
  const RegularFile read = ReadRegularFile(file, AssetLibrary::kMaxPictureBytes);
  if (read.outcome != RegularFile::Outcome::Read) {
    error = "cannot open picture " + file.string() + (read.problem.empty() ? "" : ": it " + read.problem);
    return false;
  }
  const std::string ext = file.extension().string();
  const bool ok = ext == ".png"   ? ReadPngSize(read.bytes, size)
                  : ext == ".svg" ? ReadSvgSize(read.bytes, size)
                                  : false;
  if (!ok)
    error = ext == ".png" || ext == ".svg"
                ? "cannot read the size of picture " + file.string() +
                      (ext == ".svg" ? " (the <svg> element needs a width and a height in px)" : "")
                : "picture " + file.string() + " is neither .png nor .svg";
  return ok;
}

bool AssetLibrary::Resolve(const std::string& relative, std::filesystem::path& file,
                           std::string& error) const {
  if (!StaysInsideItsFolder(relative)) {
    error = "\"" + relative + "\" is not a path inside the asset folder";
    return false;
  }
  file = root_ / relative;
  return true;
}

bool AssetLibrary::LoadSprite(const std::string& relative, Sprite& out, std::string& error) {
  if (auto it = sprites_.find(relative); it != sprites_.end()) {
    out = it->second;
    return true;
  }
  std::filesystem::path file;
  Sprite s;
  if (!Resolve(relative, file, error) || !ReadPictureSize(file, s.pixelSize, error)) return false;
  // The index is taken before the push, so it is the slot the path lands in: with 3 paths stored,
  // the new sprite gets 3.
  s.picture = static_cast<int>(tables_.picturePaths.size());
  tables_.picturePaths.push_back(file.string());
  sprites_[relative] = s;
  out = s;
  return true;
}

bool AssetLibrary::LoadFont(const std::string& relative, int& out, std::string& error) {
  if (auto it = fonts_.find(relative); it != fonts_.end()) {
    out = it->second;
    return true;
  }
  std::filesystem::path file;
  if (!Resolve(relative, file, error)) return false;
  const RegularFile font = ExamineRegularFile(file, kMaxFontBytes);
  if (font.outcome != RegularFile::Outcome::Read) {
    error = "cannot find font " + file.string() + (font.problem.empty() ? "" : ": it " + font.problem);
    return false;
  }
  out = static_cast<int>(tables_.fontPaths.size());
  tables_.fontPaths.push_back(file.string());
  fonts_[relative] = out;
  return true;
}

bool AssetLibrary::LoadClip(const std::string& relative, std::shared_ptr<AudioClip>& out,
                            std::string& error) {
  if (auto it = clips_.find(relative); it != clips_.end()) {
    out = it->second;
    return true;
  }
  std::filesystem::path file;
  if (!Resolve(relative, file, error)) return false;
  auto clip = LoadAudioClip(file, error);
  if (!clip) return false;
  // Upload follows a successful load and happens once per path text, since a cache hit returns
  // above; with no device the clip is cached as loaded.
  if (audio_) audio_->Upload(*clip);
  clips_[relative] = clip;
  out = clip;
  return true;
}

}  // namespace eng
