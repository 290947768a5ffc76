// Pictures in data assets are written as their file under assets/
// ("pictures/kinds/question.png") and loaded as they are read; a missing or
// broken picture is logged by the loader and reads as no picture.
#pragma once
#include <string>

#include "engine/io/AssetFolder.h"
#include "engine/io/Json.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

template <>
struct engine::JsonCodec<engine::SpritePtr> {
    static constexpr const char* kExpected = "a picture file";
    static engine::JsonOut Write(const engine::SpritePtr& s) { return s ? s->name() : std::string(); }
    static bool Read(const engine::JsonIn& in, engine::SpritePtr& s, engine::RecordReader&) {
        if (!in.is_string()) return false;
        const auto& path = in.get_ref<const std::string&>();
        s = path.empty() ? nullptr : engine::Sprite::LoadPNG(engine::AssetFolder::PathOf(path));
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
        t = path.empty() ? nullptr : engine::Texture::LoadPNG(engine::AssetFolder::PathOf(path));
        return true;
    }
};
