// AccessoryData: what a contestant of one gender can wear on the head besides
// an outfit: accessories (hats and glasses share one id space), masks and the
// hair variants that go with them. An item's id is its index; look-ups wrap
// any id into range (-1 is the last entry).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/Record.h"
#include "engine/ui/Sprite.h"

class AccessoryData {
public:
    enum class AccessoryType : std::int32_t { Hats = 0, Glasses = 1 };

    struct Accessory {
        AccessoryType type = AccessoryType::Hats;
        engine::Template accessory;  // empty: nothing worn
        std::string thumbnailPath;
        engine::SpritePtr thumbnail;
        std::int32_t hair = -1;  // index into hairList; -1 for a head without hair
    };
    struct Mask {
        engine::Template mask;
        std::string thumbnailPath;
        engine::SpritePtr thumbnail;
        std::int32_t hair = -1;
    };
    struct Hair {
        engine::Template hair;
    };
    // What HairAt gives: a hair template, or a fresh empty "Empty_Hair" object
    // (a head without hair), or nothing.
    struct HairPick {
        engine::Template hair;
        engine::GameObject* emptyHair = nullptr;
        explicit operator bool() const { return static_cast<bool>(hair) || emptyHair != nullptr; }
    };

    std::vector<Accessory> accessories;
    std::vector<Mask> masks;
    std::vector<Hair> hairList;

    // Tab views, built on first use: entries of their type or without a model.
    const std::vector<Accessory>& Hats();
    const std::vector<Accessory>& Glasses();
    // The accessory id shown at a tab position (clamped to the last entry);
    // the tab must have been built. -1 (logged) when it holds nothing.
    std::int32_t CatalogueIndex(AccessoryType type, int position) const;

    // Copies of the entry at PositiveMod(id, count). An empty list is a
    // content error: logged, a blank entry is returned.
    Accessory AccessoryAt(int id) const;
    Mask MaskAt(int id) const;
    HairPick HairAt(int id) const;

    const std::vector<int>& hatsIndexes() const { return hatsIndexes_; }
    const std::vector<int>& glassesIndexes() const { return glassesIndexes_; }

private:
    const std::vector<Accessory>& Tab(AccessoryType type, std::vector<Accessory>& cache, std::vector<int>& indexes);
    std::vector<Accessory> hats_;
    std::vector<Accessory> glasses_;
    std::vector<int> hatsIndexes_;
    std::vector<int> glassesIndexes_;
};

// The saved form of the catalogue: template and picture names.
QS_RECORD(AccessoryData::Accessory, type, accessory, thumbnailPath, hair)
QS_RECORD(AccessoryData::Mask, mask, thumbnailPath, hair)
QS_RECORD(AccessoryData::Hair, hair)
QS_RECORD(AccessoryData, accessories, masks, hairList)
