// PlovikKitEngineException: one engine exception as reported to analytics.
#pragma once
#include <string>

#include "engine/io/Record.h"

struct PlovikKitEngineException {
    std::string scene;
    std::string exception;
};
QS_RECORD(PlovikKitEngineException, scene, exception)
