// The layer name table: "Default" 0, "UI" 5, "Character" 9 (characters drawn in
// interface screens) and "TopUI" 10 (above the rest of the interface).
#pragma once
#include <string>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kCharacter = 9;
    static constexpr int kTopUI = 10;
    static constexpr int kCount = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Bit mask of the named layers.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
