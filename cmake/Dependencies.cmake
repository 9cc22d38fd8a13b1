# Libraries of the system found once for every target. tools/setup.sh installs their packages.

find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
if(FESTA_BUILD_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(FESTA_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

# Lua 5.1, the script engine of the game library.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)

# SDL2: the platform layer's window, events, message boxes and audio device.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# Ogg, Vorbis and Speex: the game's sound decoders; Vorbis' encoder serves the sound-bank builder.
pkg_check_modules(OGG REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbis)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc)
pkg_check_modules(SPEEX REQUIRED IMPORTED_TARGET speex)
# Theora: the movies' video, decoded by the game; its encoder serves the movie builder.
pkg_check_modules(THEORADEC REQUIRED IMPORTED_TARGET theoradec)
pkg_check_modules(THEORAENC REQUIRED IMPORTED_TARGET theoraenc)
# SDL2_image: decoding and writing image files. libepoxy: OpenGL 3.3 entry points. FreeType: the
# outline font of the debug text.
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
