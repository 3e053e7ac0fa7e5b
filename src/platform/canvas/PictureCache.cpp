#include "canvas/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <system_error>
#include <thread>

#include "canvas/DirectBlend.h"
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
// The rasters kept at once, in windows' worth of pixels: a bound on the
// window's memory however long it runs, that grows with the window as a
// frame's own rasters do (the two sky tiles alone are more than two windows'
// worth, a busy frame about three). A picture dropped for lack of room is
// rasterised again when it is next drawn.
constexpr std::size_t kRasterBudgetWindows = 4;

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

// Windows on X11 and our screenshot canvas are XRGB8888; textures in its
// alpha twin are blended by SDL's fast path instead of its per-pixel one.
Uint32 TextureFormatOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == SDL_PIXELFORMAT_ARGB8888) return SDL_PIXELFORMAT_ARGB8888;
  return SDL_PIXELFORMAT_UNKNOWN;
}

// The layout an opaque raster is kept in: the window's own where the
// renderer takes it. SDL's software renderer draws into the window's surface
// (XRGB8888 on X11), and a texture in that very layout is copied row by row
// with memcpy, while an ARGB one goes through a per-pixel conversion.
Uint32 OpaqueFormatOf(SDL_Renderer* renderer, Uint32 alphaFormat) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (!window || alphaFormat == SDL_PIXELFORMAT_UNKNOWN) return alphaFormat;
  const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == windowFormat) return windowFormat;
  return alphaFormat;
}

bool EveryPixelOpaque(const SDL_Surface& surface) {
  if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] >> 24) != 0xff) return false;
  }
  return true;
}

std::size_t BytesOf(int width, int height) { return static_cast<std::size_t>(width) * height * 4; }

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      textureFormat_(TextureFormatOf(renderer)),
      opaqueFormat_(OpaqueFormatOf(renderer, textureFormat_)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  maxTextureSize_ = limit > 0 ? std::min(limit, 4096) : 4096;
}

void PictureCache::BeginFrame(long areaPixels) {
  ++frame_;
  bytesMadeThisFrame_ = 0;
  budgetBytes_ = kRasterBudgetWindows * BytesOf(static_cast<int>(std::max(0l, areaPixels)), 1);
}

PictureTexture PictureCache::Get(const std::string& path, int pixelWidth, int pixelHeight) {
  Picture& picture = Load(path);
  if (picture.failed) return {};
  if (picture.bitmap.texture) {
    const Raster& b = picture.bitmap;
    return {b.texture.get(), b.textureWidth, b.textureHeight, b.opaque};
  }
  return SvgRaster(picture, path, pixelWidth, pixelHeight);
}

// Each converted copy replaces the one it was made from at once, so making a
// texture never holds more than two copies of its pixels.
PictureCache::Raster PictureCache::ToRaster(SurfacePtr surface) const {
  Raster raster;
  if (textureFormat_ != SDL_PIXELFORMAT_UNKNOWN && surface->format->format != textureFormat_) {
    if (SurfacePtr converted{SDL_ConvertSurfaceFormat(surface.get(), textureFormat_, 0)})
      surface = std::move(converted);
  }
  raster.opaque = EveryPixelOpaque(*surface);
  if (raster.opaque && opaqueFormat_ != surface->format->format) {
    if (SurfacePtr unblended{SDL_ConvertSurfaceFormat(surface.get(), opaqueFormat_, 0)})
      surface = std::move(unblended);
  }
  raster.texture = MakeTexture(renderer_, surface.get());
  if (!raster.texture) return raster;
  raster.width = raster.textureWidth = surface->w;
  raster.height = raster.textureHeight = surface->h;
  SDL_SetTextureBlendMode(raster.texture.get(), raster.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
  return raster;
}

PictureCache::Picture& PictureCache::Load(const std::string& path) {
  auto [it, isNew] = pictures_.try_emplace(path);
  Picture& picture = it->second;
  if (!isNew) return picture;
  if (!EndsWithSvg(path)) {
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) {
      Fail(picture, path, IMG_GetError());
    } else if (!(picture.bitmap = ToRaster(std::move(surface))).texture) {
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
    if (picture.failed || picture.bitmap.texture || use.pixelWidth <= 0 || use.pixelHeight <= 0) continue;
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

PictureTexture PictureCache::SvgRaster(Picture& picture, const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  FitTextureLimit(width, height);
  Raster* serving = RasterServing(picture, width, height);
  if (!serving) {
    // Room is made before the new raster exists, so its pixels can take the
    // place of those it replaces instead of adding to them.
    if (picture.rasters.size() >= kRastersPerPicture) {
      auto oldest = std::min_element(picture.rasters.begin(), picture.rasters.end(),
                                     [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
      rasterBytes_ -= BytesOf(oldest->textureWidth, oldest->textureHeight);
      picture.rasters.erase(oldest);
    }
    KeepWithinBudget(BytesOf(width, height));
    SurfacePtr surface = TakePrepared(picture, width, height);
    if (!surface) surface = RasteriseSvg(picture.svgSource, width, height);
    const bool rasterised = surface != nullptr;
    Raster raster = rasterised ? ToRaster(std::move(surface)) : Raster{};
    if (!raster.texture) {
      Fail(picture, path, rasterised ? SDL_GetError() : IMG_GetError());
      return {};
    }
    raster.width = width;
    raster.height = height;
    rasterBytes_ += BytesOf(raster.textureWidth, raster.textureHeight);
    bytesMadeThisFrame_ += BytesOf(raster.textureWidth, raster.textureHeight);
    picture.rasters.push_back(std::move(raster));
    serving = &picture.rasters.back();
  }
  serving->lastUse = frame_;
  return {serving->texture.get(), serving->textureWidth, serving->textureHeight, serving->opaque};
}

void PictureCache::KeepWithinBudget(std::size_t incoming) {
  while (rasterBytes_ + incoming > budgetBytes_) {
    Picture* owner = nullptr;
    std::vector<Raster>::iterator oldest;
    for (auto& [path, picture] : pictures_) {
      for (auto it = picture.rasters.begin(); it != picture.rasters.end(); ++it) {
        if (it->lastUse == frame_) continue;
        if (!owner || it->lastUse < oldest->lastUse) {
          owner = &picture;
          oldest = it;
        }
      }
    }
    if (!owner) return;  // all drawn this frame: over budget until the frame is done
    rasterBytes_ -= BytesOf(oldest->textureWidth, oldest->textureHeight);
    owner->rasters.erase(oldest);
  }
}

void PictureCache::Fail(Picture& picture, const std::string& path, const std::string& reason) {
  picture.failed = true;
  picture.bitmap = Raster{};
  for (const Raster& raster : picture.rasters) rasterBytes_ -= BytesOf(raster.textureWidth, raster.textureHeight);
  picture.rasters.clear();
  picture.svgSource.clear();
  ReportOnce("orvane: cannot load picture " + path + ": " + reason);
}

}  // namespace eng
