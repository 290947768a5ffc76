// The headers nearly every test program parses, compiled once for all of
// them (CMakeLists.txt precompiles this file for every test program).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
