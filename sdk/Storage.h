// Storage: the SDK's own small file, "plovikkit.json" in the data folder.
// One instance, created (and loaded) at first use; setters change memory,
// save() writes the whole file.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "sdk/StorageData.h"

namespace PlovikKitInternal {

class Storage {
public:
    static constexpr const char* kFileName = "plovikkit.json";

    static Storage& instance();
    // Forgets the instance, so the next use reads the file again (a restart).
    static void ResetForTests();

    const std::string& idfv() const { return data_.idfv; }
    void setIdfv(std::string v) { data_.idfv = std::move(v); }
    bool consetWasGranted() const { return data_.consetWasGranted; }
    void setConsetWasGranted(bool v) { data_.consetWasGranted = v; }
    bool rateAppPopupWasShowed() const { return data_.rateAppPopupWasShowed; }
    void setRateAppPopupWasShowed(bool v) { data_.rateAppPopupWasShowed = v; }
    bool isPremium() const { return data_.isPremium; }
    void setIsPremium(bool v) { data_.isPremium = v; }
    std::map<std::string, std::int32_t>& adsGroupPeriodEnds() { return data_.adsGroupPeriodEnds; }
    std::map<std::string, std::int32_t>& adsGroupPeriodImpressions() { return data_.adsGroupPeriodImpressions; }

    void save();
    std::string path() const;

private:
    Storage();
    // The record as text for the debug log, without the vendor id.
    std::string LogText() const;
    StorageData data_;
};

}  // namespace PlovikKitInternal
