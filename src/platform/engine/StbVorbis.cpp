// The one place the Vorbis decoder's own code is compiled: stb_vorbis is a
// single header that holds its implementation too. Built into the engine so
// every build, the browser's included, decodes without a system library.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
// We take its floats and make the samples ourselves: its own conversion
// overflows a signed int on the wild values a damaged stream can hold.
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>
