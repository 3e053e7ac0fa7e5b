#pragma once

#include <memory>
#include <string>

#include "engine/AudioDevice.h"

namespace eng {

// Opens the default output through OpenAL. Without one it hands back the
// silent device and puts a one-line reason in `whyNot`; it never throws.
// One per process: OpenAL's current context is global.
std::unique_ptr<AudioDevice> MakeOpenAlAudioDevice(std::string& whyNot);

}  // namespace eng
