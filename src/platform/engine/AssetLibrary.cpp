#include "engine/AssetLibrary.h"

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/AudioDevice.h"

namespace eng {

namespace {

bool ReadPngSize(std::ifstream& in, Vec2& size) {
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature, signature + 8, header)) return false;
  auto be32 = [&](int at) {
    return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) |
           (uint32_t(header[at + 2]) << 8) | uint32_t(header[at + 3]);
  };
  size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
  return size.x > 0 && size.y > 0;
}

bool ReadSvgSize(std::ifstream& in, Vec2& size) {
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  const auto open = s.find("<svg");
  if (open == std::string::npos) return false;
  const std::string tag = s.substr(open, s.find('>', open) - open);
  static const std::regex width(R"(\swidth\s*=\s*["']([0-9.]+)(px)?["'])");
  static const std::regex height(R"(\sheight\s*=\s*["']([0-9.]+)(px)?["'])");
  std::smatch w, h;
  if (!std::regex_search(tag, w, width) || !std::regex_search(tag, h, height)) return false;
  size = {std::stof(w[1].str()), std::stof(h[1].str())};
  return size.x > 0 && size.y > 0;
}

}  // namespace

bool ReadPictureSize(const std::filesystem::path& file, Vec2& size, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open picture " + file.string();
    return false;
  }
  const std::string ext = file.extension().string();
  const bool ok = ext == ".png" ? ReadPngSize(in, size) : ext == ".svg" ? ReadSvgSize(in, size) : false;
  if (!ok)
    error = ext == ".png" || ext == ".svg"
                ? "cannot read the size of picture " + file.string() +
                      (ext == ".svg" ? " (the <svg> element needs a width and a height in px)" : "")
                : "picture " + file.string() + " is neither .png nor .svg";
  return ok;
}

bool AssetLibrary::LoadSprite(const std::string& relative, Sprite& out, std::string& error) {
  if (auto it = sprites_.find(relative); it != sprites_.end()) {
    out = it->second;
    return true;
  }
  const std::filesystem::path file = root_ / relative;
  Sprite s;
  if (!ReadPictureSize(file, s.pixelSize, error)) return false;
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
  const std::filesystem::path file = root_ / relative;
  if (!std::filesystem::is_regular_file(file)) {
    error = "cannot find font " + file.string();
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
  auto clip = LoadWav(root_ / relative, error);
  if (!clip) return false;
  if (audio_) audio_->Upload(*clip);
  clips_[relative] = clip;
  out = clip;
  return true;
}

}  // namespace eng
