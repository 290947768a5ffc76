# Libraries and targets for a build that survives bad input: the tests'
# loopback HTTP server and, with clang, the fuzz targets (tests/fuzz/).

# One loopback HTTP server for every test that needs a peer.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(test_support PUBLIC PkgConfig::CPP_HTTPLIB)

# Ogg Vorbis through the reference decoder.
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(engine_audio PUBLIC PkgConfig::VORBISFILE)

# The readers of outside input as fuzz targets (tests/fuzz/targets). The
# library also serves the regression test, which replays every reproducer a
# fuzzer found (tests/data/fuzz/) in the normal suite.
set(QS_FUZZ_TARGETS save remote_config sdk_files random_state obj animator wav ogg words)
qs_module(fuzz_targets tests/fuzz/targets DEPS game_scenes)
if(TARGET test_regressions)
  target_link_libraries(test_regressions PRIVATE fuzz_targets)
endif()

# The fuzz programs themselves: only with clang and -DQS_FUZZ=ON, in a build
# of their own whose flags add the sanitizers (`make fuzz` sets it up).
option(QS_FUZZ "Build the libFuzzer programs (clang only)" OFF)
if(QS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QS_FUZZ needs clang, for libFuzzer")
  endif()
  add_custom_target(fuzz_programs)
  foreach(t ${QS_FUZZ_TARGETS})
    add_executable(fuzz_${t} ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzMain.cpp)
    target_compile_definitions(fuzz_${t} PRIVATE QS_FUZZ_TARGET="${t}")
    target_compile_options(fuzz_${t} PRIVATE ${QS_WARNINGS})
    target_link_libraries(fuzz_${t} PRIVATE fuzz_targets)
    target_link_options(fuzz_${t} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${t} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_programs fuzz_${t})
  endforeach()
endif()

# `make soak`: saves killed at random moments (tests/soak). Not part of `all`.
add_executable(soak_saves EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/soak/SaveSoak.cpp)
target_compile_options(soak_saves PRIVATE ${QS_WARNINGS})
target_link_libraries(soak_saves PRIVATE game_scenes)
