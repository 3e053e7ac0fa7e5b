// emscripten's OpenAL has no extension header. The audio device asks for
// ALC_SOFT_pause_device at run time, which the browser's OpenAL does not
// offer; only the function types must be known to compile.
#pragma once

#include <AL/alc.h>

#ifndef ALC_APIENTRY
#define ALC_APIENTRY
#endif

typedef void(ALC_APIENTRY* LPALCDEVICEPAUSESOFT)(ALCdevice* device);
typedef void(ALC_APIENTRY* LPALCDEVICERESUMESOFT)(ALCdevice* device);
