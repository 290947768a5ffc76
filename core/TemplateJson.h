// Templates in data assets are written by name ("Hat_Cap"); an empty name is
// no template.
#pragma once
#include "engine/core/Templates.h"
#include "engine/io/Json.h"

template <>
struct engine::JsonCodec<engine::Template> {
    static constexpr const char* kExpected = "a template name";
    static engine::JsonOut Write(const engine::Template& t) { return t.name; }
    static bool Read(const engine::JsonIn& in, engine::Template& t, engine::RecordReader&) {
        if (!in.is_string()) return false;
        t.name = in.get<std::string>();
        return true;
    }
};
