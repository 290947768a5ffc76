// AttributionManager: starts the install-attribution provider that the
// attribution settings name, once per start. This build has no attribution
// SDK; the chosen provider is recorded and logged instead.
#pragma once
#include <string>

namespace PlovikKitInternal {

class AttributionManager {
public:
    static constexpr const char* kSettingsName = "plovikkit_attribution_settings";
    static constexpr const char* kFirstProvider = "install_tracker";
    static constexpr const char* kSecondProvider = "install_wrapper";

    static void RunAttribution();
    static void OnPause(bool paused);

    static const std::string& provider();  // empty until a provider started
    static bool providerPaused();
    static void ResetForTests();
};

}  // namespace PlovikKitInternal
