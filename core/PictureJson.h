// Pictures in data assets are written as their file under assets/
// ("pictures/kinds/question.png") and loaded as they are read; a missing or
// broken picture is logged by the loader and reads as no picture. Records
// naming the same file while it is loaded share one picture (the clue sets
// name the same pictures many times over).
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace picture_json {
// The loaded picture of `path`, or a fresh one from `load` kept while in use.
template <class T, class Load>
std::shared_ptr<T> Shared(const std::string& path, Load load) {
    static std::map<std::string, std::weak_ptr<T>> loaded;
    const std::string file = engine::AssetFolder::PathOf(path);
    if (auto kept = loaded[file].lock()) return kept;
    std::shared_ptr<T> made = load(file);
    if (made) loaded[file] = made;
    return made;
}
}  // namespace picture_json

template <>
struct engine::JsonCodec<engine::SpritePtr> {
    static constexpr const char* kExpected = "a picture file";
    static engine::JsonOut Write(const engine::SpritePtr& s) { return s ? s->name() : std::string(); }
    static bool Read(const engine::JsonIn& in, engine::SpritePtr& s, engine::RecordReader&) {
        if (!in.is_string()) return false;
        const auto& path = in.get_ref<const std::string&>();
        s = path.empty() ? nullptr : picture_json::Shared<engine::Sprite>(path, [](const std::string& file) {
            return engine::Sprite::LoadPNG(file);
        });
        return true;
    }
};

template <>
struct engine::JsonCodec<engine::TexturePtr> {
    static constexpr const char* kExpected = "a picture file";
    static engine::JsonOut Write(const engine::TexturePtr& t) { return t ? t->name() : std::string(); }
    static bool Read(const engine::JsonIn& in, engine::TexturePtr& t, engine::RecordReader&) {
        if (!in.is_string()) return false;
        const auto& path = in.get_ref<const std::string&>();
        t = path.empty() ? nullptr : picture_json::Shared<engine::Texture>(path, [](const std::string& file) {
            return engine::Texture::LoadPNG(file);
        });
        return true;
    }
};
