/*
 * Keeps a record of play in game time and passes changes on to the audio device when there is one.
 * Play notes the start time and pitch, and isPlaying works from those without asking the device.
 * Device calls need a voice, which is made on creation or, failing that, by Play.
 */
#include "engine/AudioSource.h"

#include "engine/FieldReader.h"
#include "engine/Scene.h"

namespace eng {

AudioDevice* AudioSource::device() const { return scene().services().audio; }

void AudioSource::OnCreate() {
  if (AudioDevice* d = device(); d && voice_ < 0) voice_ = d->CreateVoice();
  if (playOnCreate) Play();
}

AudioSource::~AudioSource() {
  // The device is found through the scene, so the scene must still exist when a playing source is
  // destroyed.
  if (playing_ && voice_ >= 0)
    if (AudioDevice* d = device()) d->Stop(voice_);
}

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  startedAt_ = Now();
  startedPitch_ = pitch > 0 ? pitch : 1;
  heardShare_ = 1;
  if (AudioDevice* d = device(); d && voice_ < 0) voice_ = d->CreateVoice();
  if (AudioDevice* d = device(); d && voice_ >= 0) d->Play(voice_, *clip, volume, pitch, loop);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (AudioDevice* d = device(); d && voice_ >= 0) d->Stop(voice_);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip) return false;
  if (loop) return true;
  // At pitch 2 a clip of 0.5 s ends after 0.25 s of game time.
  return (Now() - startedAt_) * startedPitch_ < clip->Seconds();
}

void AudioSource::SetVolume(float v) {
  volume = v;
  // A volume of 0.8 with a share of 0.25 sends 0.2.
  if (AudioDevice* d = device(); d && voice_ >= 0 && playing_)
    d->SetVolume(voice_, v * heardShare_);
}

void AudioSource::SetHeardShare(float share) {
  heardShare_ = share;
  SetVolume(volume);
}

void AudioSource::SetPitch(float p) {
  pitch = p;
  if (AudioDevice* d = device(); d && voice_ >= 0 && playing_) d->SetPitch(voice_, p);
}

void AudioSource::Reflect(FieldReader& f) {
  f.Field("clip", clip);
  f.Field("volume", volume);
  f.Field("pitch", pitch);
  f.Field("loop", loop);
  f.Field("playOnCreate", playOnCreate);
}

void AudioSource::Methods(MethodTable& t) {
  t.Add("Play", [this] { Play(); });
  t.Add("Stop", [this] { Stop(); });
}

}  // namespace eng
