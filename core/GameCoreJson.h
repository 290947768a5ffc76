// The JSON helpers of GameCore: records to and from text and the preference store.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/GameCore.h"
#include "engine/io/Json.h"
#include "engine/io/PlayerPrefs.h"

// Writes the record as a JSON string value, the form LoadGame expects when it checks for the
// opening quote.
template <class T>
void GameCore::SaveObject(const T& value, const std::string& key) {
    engine::PlayerPrefs::SetString(key, engine::ToJson(value));
}

// A missing key is answered like unreadable text, with false and a fresh T.
template <class T>
void GameCore::LoadObject(const std::string& key, const std::function<void(bool, T)>& done) {
    if (engine::PlayerPrefs::HasKey(key)) {
        ParseJson<T>(engine::PlayerPrefs::GetString(key), done);
    } else if (done) {
        done(false, T{});
    }
}

template <class T>
void GameCore::ParseJson(std::string_view text, const std::function<void(bool, T)>& done) {
    T value{};
    const bool ok = !text.empty() && engine::FromJson(text, value);
    // A failed read may have filled some fields already, so the half-read value is replaced before
    // `done` sees it.
    if (!ok) value = T{};
    if (done) done(ok, std::move(value));
}
