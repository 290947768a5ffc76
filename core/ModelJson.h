// Meshes and materials in data assets are written by name and resolved
// through the named-asset registry as they are read; an unknown name is
// logged there and reads as none.
#pragma once
#include <string>

#include "engine/io/Json.h"
#include "engine/render/NamedAssets.h"

template <>
struct engine::JsonCodec<engine::MeshPtr> {
    static constexpr const char* kExpected = "a mesh name";
    static engine::JsonOut Write(const engine::MeshPtr& m) { return m ? m->name() : std::string(); }
    static bool Read(const engine::JsonIn& in, engine::MeshPtr& m, engine::RecordReader&) {
        if (!in.is_string()) return false;
        m = engine::NamedAssets::FindMesh(in.get_ref<const std::string&>());
        return true;
    }
};

template <>
struct engine::JsonCodec<engine::MaterialPtr> {
    static constexpr const char* kExpected = "a material name";
    static engine::JsonOut Write(const engine::MaterialPtr& m) { return m ? m->name() : std::string(); }
    static bool Read(const engine::JsonIn& in, engine::MaterialPtr& m, engine::RecordReader&) {
        if (!in.is_string()) return false;
        m = engine::NamedAssets::FindMaterial(in.get_ref<const std::string&>());
        return true;
    }
};
