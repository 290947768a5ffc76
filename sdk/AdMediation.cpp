/*
 * Keeps the one advert network in a function-local slot, which Current fills with LocalAdNetwork
 * whenever it finds it empty, also after a null was set.
 */
#include "sdk/AdMediation.h"

#include "sdk/LocalAdNetwork.h"

namespace PlovikKitInternal {

namespace {
std::shared_ptr<AdMediation>& Installed() {
    static std::shared_ptr<AdMediation> network;
    return network;
}
}  // namespace

AdMediation& AdMediation::Current() {
    auto& network = Installed();
    if (!network) network = std::make_shared<LocalAdNetwork>();
    return *network;
}

void AdMediation::SetCurrent(std::shared_ptr<AdMediation> network) { Installed() = std::move(network); }

}  // namespace PlovikKitInternal
