// PlovikKitBridje: receives messages from the native side. One instance on
// the persistent "PlovikKitBridje" object; a second copy removes itself.
#pragma once
#include <string>

#include "engine/core/Component.h"

class PlovikKitBridje : public engine::Component {
public:
    static constexpr const char* kObjectName = "PlovikKitBridje";

    static void Initialize();
    static PlovikKitBridje* instance();
    // Conversion values have no receiver on this platform.
    static void updateConversionValue(int /*value*/, const std::string& /*kind*/, int /*id*/) {}

    void Awake() override;
    void OnDestroy() override;
};
