/*
 * Encodes a mono sound to Ogg Vorbis in memory, then writes the finished bytes to disk in one go.
 * Samples pass through libvorbis block by block, the packets it yields are gathered into pages,
 * and each page is appended to one byte vector. Start must succeed before any Write, and a Write
 * with a count of 0 must come last, as it tells the encoder to finish and empties the stream.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace sfxgen {

namespace {

// The encoder's state, released in the one order libvorbis asks for.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~Encoder() {
    // When the encoder refuses its settings, these three were never initialised, so clearing them
    // would act on garbage.
    if (started_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
    }
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // A copy would clear the same libvorbis allocations a second time.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Start(int rate, float quality) {
    if (vorbis_encode_init_vbr(&info_, 1, rate, quality) != 0) return false;
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    // One stream per file: a fixed serial keeps the output the same each run.
    ogg_stream_init(&stream_, 1);
    started_ = true;
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The headers end their own page, as players expect the audio to start on a fresh one.
    Flush();
    return true;
  }

  // Takes samples in blocks; a count of 0 marks the end of the sound.
  void Write(const float* samples, int count) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, count);
      for (int i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[i], -1.0f, 1.0f);
    }
    vorbis_analysis_wrote(&dsp_, count);
    // One call may complete no block or several, so both loops drain until nothing is ready.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
    if (count == 0) Flush();
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  // Forces out part-filled pages too, where the pageout loop in Write normally waits for a full
  // one.
  void Flush() {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
  }
  void Append(const ogg_page& page) {
    // The page only points into the stream's own memory, so its bytes are copied before the next
    // libogg call.
    bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
    bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
  bool started_ = false;
  std::vector<uint8_t> bytes_;
};

}  // namespace

bool WriteOgg(const std::filesystem::path& file, const Sound& sound, float quality, std::string& error) {
  Encoder encoder;
  if (!encoder.Start(sound.rate, quality)) {
    error = file.string() + ": the encoder refuses " + std::to_string(sound.rate) + " Hz at quality " +
            std::to_string(quality);
    return false;
  }
  constexpr size_t kBlock = 4096;
  for (size_t at = 0; at < sound.samples.size(); at += kBlock) {
    // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
    const size_t count = std::min(kBlock, sound.samples.size() - at);
    encoder.Write(sound.samples.data() + at, static_cast<int>(count));
  }
  encoder.Write(nullptr, 0);

  // Opened only after encoding, so refused settings leave an existing file untouched.
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(encoder.bytes().data()), static_cast<std::streamsize>(encoder.bytes().size()));
  if (!out) {
    error = file.string() + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace sfxgen
