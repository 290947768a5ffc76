// PlovikPromo: cross-promotion, started once when the SDK is ready, on its
// own persistent object. This build has no promotion server; the loading
// routine waits for the connectivity check and logs what it found.
#pragma once
#include "engine/core/Component.h"

class PlovikPromo : public engine::Component {
public:
    static constexpr const char* kObjectName = "[PlovikPromo]";

    static void init();
    static PlovikPromo* instance();

    engine::Routine loadingRoutine();
    bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};
