// StorageData: the SDK's values that survive a restart, as kept in
// "plovikkit.json". The two advert group maps are memory only: they are not
// in the field list, so they start empty at every launch.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct StorageData {
    std::string idfv;
    bool consetWasGranted = false;
    bool rateAppPopupWasShowed = false;
    std::map<std::string, std::int32_t> adsGroupPeriodEnds;
    std::map<std::string, std::int32_t> adsGroupPeriodImpressions;
    bool isPremium = false;
};
QS_RECORD(StorageData, idfv, consetWasGranted, rateAppPopupWasShowed, isPremium)

}  // namespace PlovikKitInternal
