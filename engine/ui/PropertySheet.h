// PropertySheet: named colour, float, vector and texture values, the common
// part of materials and per-renderer property blocks. Integers are kept as
// floats, as shaders read them. Reading a property that was never set gives
// the type's zero (and false from TryGet).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Texture.h"

namespace engine {

class PropertySheet {
public:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void SetColor(std::string_view name, const Color& value);
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(std::string_view name, const Vec4& value);
    void SetTexture(std::string_view name, TexturePtr texture);

    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    TexturePtr GetTexture(std::string_view name) const;

    bool TryGetColor(std::string_view name, Color& out) const;
    bool TryGetFloat(std::string_view name, float& out) const;
    bool TryGetVector(std::string_view name, Vec4& out) const;
    bool TryGetTexture(std::string_view name, TexturePtr& out) const;

    // Set under any of the four kinds.
    bool HasProperty(std::string_view name) const;
    bool empty() const;
    void Clear();
    // Adds (and overwrites with) every value of the other sheet.
    void CopyPropertiesFrom(const PropertySheet& other);

    const Table<Color>& colors() const { return colors_; }
    const Table<float>& floats() const { return floats_; }
    const Table<Vec4>& vectors() const { return vectors_; }
    const Table<TexturePtr>& textures() const { return textures_; }

    // Grows on every change.
    std::uint64_t version() const { return version_; }

protected:
    void Touch() { ++version_; }

private:
    Table<Color> colors_;
    Table<float> floats_;
    Table<Vec4> vectors_;
    Table<TexturePtr> textures_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
