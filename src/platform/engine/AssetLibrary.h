#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/AudioClip.h"
#include "engine/DrawList.h"
#include "engine/Sprite.h"

namespace eng {

class AudioDevice;

// Pictures, fonts and sounds named by the scene data, each loaded once.
// Paths in the data are relative to the asset folder and stay inside it;
// each names a regular file of a sane size.
class AssetLibrary {
 public:
  void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  const std::filesystem::path& root() const { return root_; }
  void SetAudioDevice(AudioDevice* device) { audio_ = device; }

  static constexpr size_t kMaxPictureBytes = 8 << 20;
  static constexpr size_t kMaxFontBytes = 16 << 20;

  // These return false with a reason in `error` when the path leaves the
  // asset folder, or the file is missing, not a regular file, too large or
  // unreadable.
  bool LoadSprite(const std::string& relative, Sprite& out, std::string& error);
  bool LoadFont(const std::string& relative, int& out, std::string& error);
  bool LoadClip(const std::string& relative, std::shared_ptr<AudioClip>& out, std::string& error);

  const AssetTables& tables() const { return tables_; }

 private:
  // The file `relative` names, or false with a reason in `error`.
  bool Resolve(const std::string& relative, std::filesystem::path& file, std::string& error) const;

  std::filesystem::path root_;
  AudioDevice* audio_ = nullptr;
  AssetTables tables_;
  std::map<std::string, Sprite> sprites_;
  std::map<std::string, int> fonts_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

// A path written in a data file: relative, and never climbing out of the
// folder it is taken from (no "..").
bool StaysInsideItsFolder(const std::filesystem::path& relative);

// The natural pixel size of a PNG (from its header) or an SVG (from the root
// element's width and height).
bool ReadPictureSize(const std::filesystem::path& file, Vec2& size, std::string& error);

}  // namespace eng
