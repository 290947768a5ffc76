# Libraries and targets for a build that survives bad input: the tests'
# loopback HTTP server and, with clang, the fuzz targets (tests/fuzz/).

# One loopback HTTP server for every test that needs a peer.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(test_support PUBLIC PkgConfig::CPP_HTTPLIB)

# Ogg Vorbis through the reference decoder.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(engine_audio PUBLIC PkgConfig::VORBISFILE)
