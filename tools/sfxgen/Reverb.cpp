#include "Reverb.h"

#include "Dsp.h"

namespace sfxgen {

namespace {

// Mutually prime lengths (in samples at 44.1 kHz) so the echoes never line up.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr float kInputGain = 0.015f;

size_t Scaled(int length44k, int rate) { return static_cast<size_t>(length44k * static_cast<double>(rate) / 44100.0); }

}  // namespace

Reverb::Reverb(int rate, const Room& room)
    : feedback_(static_cast<float>(0.7 + 0.28 * room.size)), damping_(static_cast<float>(0.4 * room.damping)) {
  for (int length : kCombLengths) combs_.push_back({std::vector<float>(Scaled(length, rate)), 0, 0.0f});
  for (int length : kAllpassLengths) allpasses_.push_back({std::vector<float>(Scaled(length, rate)), 0});
}

float Reverb::Run(float x) {
  const float in = x * kInputGain;
  float out = 0.0f;
  for (Comb& comb : combs_) {
    const float delayed = comb.line[comb.at];
    comb.filtered = delayed * (1.0f - damping_) + comb.filtered * damping_;
    comb.line[comb.at] = in + comb.filtered * feedback_;
    comb.at = (comb.at + 1) % comb.line.size();
    out += delayed;
  }
  for (Allpass& pass : allpasses_) {
    const float delayed = pass.line[pass.at];
    pass.line[pass.at] = out + delayed * 0.5f;
    pass.at = (pass.at + 1) % pass.line.size();
    out = delayed - out;
  }
  return out;
}

Buffer WithRoom(const Buffer& dry, int rate, const Room& room, double tailSeconds) {
  Buffer out(dry.size() + SampleCount(tailSeconds, rate), 0.0f);
  Reverb reverb(rate, room);
  for (size_t i = 0; i < out.size(); ++i) {
    const float x = i < dry.size() ? dry[i] : 0.0f;
    out[i] = x + room.wet * reverb.Run(x);
  }
  return out;
}

void AddRoomWrapped(Buffer& loop, int rate, const Room& room) {
  // Three passes: by the last one the tail of the previous pass has settled,
  // so what is kept is the steady state of the loop playing forever.
  constexpr int kPasses = 3;
  Reverb reverb(rate, room);
  Buffer wet(loop.size());
  for (int pass = 0; pass < kPasses; ++pass) {
    for (size_t i = 0; i < loop.size(); ++i) wet[i] = reverb.Run(loop[i]);
  }
  for (size_t i = 0; i < loop.size(); ++i) loop[i] += room.wet * wet[i];
}

}  // namespace sfxgen
