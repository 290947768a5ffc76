// PlovikKitBridje: receives messages from the native side. One instance on
// the persistent "PlovikKitBridje" object; a second copy removes itself.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

class PlovikKitBridje : public engine::Component {
public:
    static constexpr const char* kObjectName = "PlovikKitBridje";

    static void Initialize();
    static PlovikKitBridje* instance();
    // Conversion values have no receiver on this platform; tests watch them here.
    static void updateConversionValue(int value, int kind, const std::string& id);
    static std::function<void(int, int, const std::string&)>& conversionValueSinkForTests();

    void Awake() override;
    void OnDestroy() override;
};
