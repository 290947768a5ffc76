// DataAsset: reads a JSON data asset under assets/ into its record. A missing
// or malformed file logs an error naming the file and leaves the record as it
// was, so the game goes on with what it could read.
#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"

class DataAsset {
public:
    template <class T>
    static bool Read(const std::string& file, T& into) {
        auto text = engine::AssetFolder::ReadText(file);
        if (!text) {
            engine::Log::Error("core", engine::Str("Data asset ", file, " is missing"));
            return false;
        }
        std::string error;
        if (!engine::FromJson(*text, into, engine::JsonStrictness::Lenient, &error)) {
            engine::Log::Error("core", engine::Str("Data asset ", file, " can't be read: ", error));
            return false;
        }
        return true;
    }
};
