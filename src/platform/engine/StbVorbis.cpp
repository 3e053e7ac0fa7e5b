// The one place the Vorbis decoder's own code is compiled: stb_vorbis is a
// single header that holds its implementation too. Built into the engine so
// every build, the browser's included, decodes without a system library.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
