/*
 * Finds catalogue entries by id or by tab. Ids wrap round their list, so in a filled list any id
 * gives an entry. Tab lists are built on first request, together with the catalogue index of each
 * entry, which CatalogueIndex later reads.
 */
#include "core/AccessoryData.h"

#include <algorithm>

#include "core/GameRefs.h"
#include "core/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
template <class T>
T Wrapped(const std::vector<T>& list, int id, const char* what) {
    // Must come first, as the modulo below would divide by zero.
    if (list.empty()) {
        engine::Log::Error("core", engine::Str("No ", what, " in the accessory catalogue"));
        return {};
    }
    // In a list of five, id 7 gives entry 2 and id -1 gives entry 4.
    return list[static_cast<std::size_t>(MathUtils::PositiveMod(id, static_cast<int>(list.size())))];
}
}  // namespace

const std::vector<AccessoryData::Accessory>& AccessoryData::Tab(AccessoryType type, std::vector<Accessory>& cache,
                                                                std::vector<int>& indexes) {
    // A filled cache is final: accessories added later do not show up in it.
    if (!cache.empty()) return cache;
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        const Accessory& a = accessories[i];
        // Entries without a template go into both tabs, whatever their type.
        if (a.type == type || !a.accessory) {
            cache.push_back(a);
            indexes.push_back(static_cast<int>(i));
        }
    }
    return cache;
}

const std::vector<AccessoryData::Accessory>& AccessoryData::Hats() {
    return Tab(AccessoryType::Hats, hats_, hatsIndexes_);
}

const std::vector<AccessoryData::Accessory>& AccessoryData::Glasses() {
    return Tab(AccessoryType::Glasses, glasses_, glassesIndexes_);
}

// Reads only the built indexes, so Hats() or Glasses() must have run first. With hats at catalogue
// places 0 and 2, position 1 gives 2, and so does any higher position.
std::int32_t AccessoryData::CatalogueIndex(AccessoryType type, int position) const {
    const auto& indexes = type == AccessoryType::Hats ? hatsIndexes_ : glassesIndexes_;
    if (indexes.empty() || position < 0) {
        engine::Log::Error("core", engine::Str("No accessory at tab position ", position));
        return -1;
    }
    return indexes[static_cast<std::size_t>(std::min(position, static_cast<int>(indexes.size()) - 1))];
}

AccessoryData::Accessory AccessoryData::AccessoryAt(int id) const { return Wrapped(accessories, id, "accessories"); }

AccessoryData::Mask AccessoryData::MaskAt(int id) const { return Wrapped(masks, id, "masks"); }

AccessoryData::HairPick AccessoryData::HairAt(int id) const {
    // Tested before the wrapping, which would turn -1 into the last style.
    if (id == -1) {
        // A head without hair: an empty stand-in the contestant puts in place of the hair.
        auto* empty = engine::GameObject::Create("Empty_Hair", GameRefs::levelTrashBin.get());
        return {{}, empty};
    }
    if (hairList.empty()) return {};
    return {hairList[static_cast<std::size_t>(MathUtils::PositiveMod(id, static_cast<int>(hairList.size())))].hair,
            nullptr};
}
