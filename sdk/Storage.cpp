/*
 * Loads the SDK's record once, when the single instance is made, and writes it back whole on save.
 * Log lines go through LogText so that the vendor id stays out of them.
 */
#include "sdk/Storage.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextFile.h"
#include "sdk/SdkLog.h"
#include "sdk/Singleton.h"

namespace PlovikKitInternal {
Storage& Storage::instance() {
    // The constructor is private, so std::make_unique could not call it.
    return Singleton<Storage>::Get([] { return std::unique_ptr<Storage>(new Storage()); });
}

void Storage::ResetForTests() { Singleton<Storage>::Reset(); }

std::string Storage::path() const { return engine::DataFolder::PathOf(kFileName); }

Storage::Storage() {
    const std::string file = path();
    // No file is the normal first launch: the defaults stay and nothing is logged.
    if (!engine::TextFile::Exists(file)) return;
    auto text = engine::TextFile::Read(file);
    if (!text) {
        engine::Log::Error("PlovikKit", "PlovikKit storage init exception: cannot read " + file);
        return;
    }
    std::string error;
    // Parsed into a local record, so a failed parse leaves data_ at its defaults.
    StorageData loaded;
    if (!engine::FromJson(*text, loaded, engine::JsonStrictness::Lenient, &error)) {
        engine::Log::Error("PlovikKit", "PlovikKit storage init exception: " + error);
        return;
    }
    data_ = std::move(loaded);
    SdkLog::Log("Loaded PlovikKit storage config " + LogText());
}

std::string Storage::LogText() const {
    StorageData shown = data_;
    // An empty id stays empty, so the log still tells whether one was set.
    if (!shown.idfv.empty()) shown.idfv = "(set)";
    return engine::ToJson(shown);
}

void Storage::save() {
    const std::string text = engine::ToJson(data_);
    SdkLog::Log("Saving PlovikKit storage config " + LogText() + " to " + path());
    if (!engine::TextFile::Write(path(), text))
        engine::Log::Error("PlovikKit", "PlovikKit storage save exception: cannot write " + path());
}

}  // namespace PlovikKitInternal
