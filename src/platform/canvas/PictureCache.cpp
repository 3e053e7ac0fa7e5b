#include "canvas/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <system_error>
#include <thread>

#include "canvas/ReportOnce.h"

namespace eng {
namespace {

// A raster serves any draw within 10% of its size in both directions, and an
// SVG keeps at most three rasters (least recently used one replaced). A sprite
// shown at two or three sizes therefore rasterises once per size, while a
// tween that scales a picture re-rasterises only once per 10% step and never
// holds more than three textures of it.
constexpr double kSizeTolerance = 0.10;
constexpr std::size_t kRastersPerPicture = 3;

bool EndsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

bool CloseEnough(int have, int want) {
  return std::abs(have - want) <= kSizeTolerance * want;
}

SurfacePtr RasteriseSvg(const std::string& source, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return surface;
}

TexturePtr ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  maxTextureSize_ = limit > 0 ? std::min(limit, 4096) : 4096;
}

SDL_Texture* PictureCache::Get(const std::string& path, int pixelWidth, int pixelHeight) {
  Picture& picture = Load(path);
  if (picture.failed) return nullptr;
  if (picture.bitmap) return picture.bitmap.get();
  return SvgRaster(picture, path, pixelWidth, pixelHeight);
}

PictureCache::Picture& PictureCache::Load(const std::string& path) {
  auto [it, isNew] = pictures_.try_emplace(path);
  Picture& picture = it->second;
  if (!isNew) return picture;
  if (!EndsWithSvg(path)) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
      Fail(picture, path, IMG_GetError());
    } else if (!(picture.bitmap = ToTexture(renderer_, surface.get()))) {
      Fail(picture, path, SDL_GetError());
    }
    return picture;
  }
  std::size_t size = 0;
  void* bytes = SDL_LoadFile(path.c_str(), &size);
  if (!bytes) {
    Fail(picture, path, SDL_GetError());
    return picture;
  }
  picture.svgSource.assign(static_cast<const char*>(bytes), size);
  SDL_free(bytes);
  return picture;
}

void PictureCache::Prepare(const std::vector<Use>& uses) {
  prepared_.clear();
  std::vector<Prepared> jobs;
  for (const Use& use : uses) {
    Picture& picture = Load(*use.path);
    if (picture.failed || picture.bitmap || use.pixelWidth <= 0 || use.pixelHeight <= 0) continue;
    int width = use.pixelWidth, height = use.pixelHeight;
    FitTextureLimit(width, height);
    if (RasterServing(picture, width, height)) continue;
    // A later use close to an earlier one is served by the earlier's raster.
    const bool planned = std::any_of(jobs.begin(), jobs.end(), [&](const Prepared& job) {
      return job.picture == &picture && CloseEnough(job.width, width) && CloseEnough(job.height, height);
    });
    if (!planned) jobs.push_back({&picture, width, height, nullptr});
  }
  if (jobs.size() < 2) return;  // one raster gains nothing from threads

  // Largest first, so that no worker is left with a big one at the end.
  std::sort(jobs.begin(), jobs.end(), [](const Prepared& a, const Prepared& b) {
    return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
  });
  std::atomic<std::size_t> next{0};
  const auto work = [&jobs, &next] {
    for (std::size_t i; (i = next++) < jobs.size();)
      jobs[i].surface = RasteriseSvg(jobs[i].picture->svgSource, jobs[i].width, jobs[i].height);
  };
  const std::size_t workers = std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < workers; ++i) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer helpers: this thread does the rest
    }
  }
  work();
  for (std::thread& t : threads) t.join();
  // A failed one is left to Get, which rasterises it again to report why.
  for (Prepared& job : jobs)
    if (job.surface) prepared_.push_back(std::move(job));
}

void PictureCache::FitTextureLimit(int& width, int& height) const {
  const int largest = std::max(width, height);
  if (largest <= maxTextureSize_) return;
  const double shrink = static_cast<double>(maxTextureSize_) / largest;
  width = std::max(1, static_cast<int>(width * shrink));
  height = std::max(1, static_cast<int>(height * shrink));
}

PictureCache::Raster* PictureCache::RasterServing(Picture& picture, int width, int height) {
  for (Raster& raster : picture.rasters)
    if (CloseEnough(raster.width, width) && CloseEnough(raster.height, height)) return &raster;
  return nullptr;
}

SurfacePtr PictureCache::TakePrepared(const Picture& picture, int width, int height) {
  const auto found = std::find_if(prepared_.begin(), prepared_.end(), [&](const Prepared& p) {
    return p.picture == &picture && p.width == width && p.height == height;
  });
  if (found == prepared_.end()) return nullptr;
  SurfacePtr surface = std::move(found->surface);
  prepared_.erase(found);
  return surface;
}

SDL_Texture* PictureCache::SvgRaster(Picture& picture, const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  FitTextureLimit(width, height);
  ++useClock_;
  if (Raster* raster = RasterServing(picture, width, height)) {
    raster->lastUse = useClock_;
    return raster->texture.get();
  }

  SurfacePtr surface = TakePrepared(picture, width, height);
  if (!surface) surface = RasteriseSvg(picture.svgSource, width, height);
  TexturePtr texture = surface ? ToTexture(renderer_, surface.get()) : nullptr;
  if (!texture) {
    Fail(picture, path, surface ? SDL_GetError() : IMG_GetError());
    return nullptr;
  }

  if (picture.rasters.size() >= kRastersPerPicture) {
    auto oldest = std::min_element(picture.rasters.begin(), picture.rasters.end(),
                                   [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
    picture.rasters.erase(oldest);
  }
  picture.rasters.push_back({width, height, std::move(texture), useClock_});
  return picture.rasters.back().texture.get();
}

void PictureCache::Fail(Picture& picture, const std::string& path, const std::string& reason) {
  picture.failed = true;
  picture.bitmap.reset();
  picture.rasters.clear();
  picture.svgSource.clear();
  ReportOnce("orvane: cannot load picture " + path + ": " + reason);
}

}  // namespace eng
