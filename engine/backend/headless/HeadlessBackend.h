// The null backend: no window, no device. Input comes only from injection.
#pragma once
#include "engine/core/Engine.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    const char* name() const override { return "headless"; }
    bool PollEvents() override { return true; }
    bool headless() const override { return true; }
};

}  // namespace engine
