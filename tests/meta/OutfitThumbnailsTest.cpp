// Every outfit's thumbnail shows that outfit: it is drawn from the body's own
// parts (tools/people/make_outfit_thumbnails.py), so its colours are the
// body's. A thumbnail left over after a change of the outfit's colours, or
// one picture shared by outfits of other colours, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ChestRoomRewardsData.h"
#include "core/DataAsset.h"
#include "engine/io/AssetFolder.h"
#include "engine/ui/Texture.h"
#include "people/PeopleLibrary.h"
#include "tests/support/EngineFixture.h"

namespace {

bool Near(const engine::Color& c, const std::array<float, 4>& part) {
    constexpr float kTolerance = 0.02f;
    return std::abs(c.r - part[0]) < kTolerance && std::abs(c.g - part[1]) < kTolerance &&
           std::abs(c.b - part[2]) < kTolerance;
}

class OutfitThumbnailsTest : public testing_support::EngineTest {};

TEST_F(OutfitThumbnailsTest, EachThumbnailIsDrawnInItsOutfitsColours) {
    PeopleData people;
    ASSERT_TRUE(DataAsset::Read("data/people/people.json", people));
    int outfits = 0;
    for (const char* catalogue : {"male", "female", "host"}) {
        ChestRoomRewardsData data;
        const std::string file = engine::Str("data/catalogues/outfits_", catalogue, ".json");
        ASSERT_TRUE(DataAsset::Read(file, data)) << file;
        for (const auto& reward : data.rewards) {
            const std::string& body = reward.model.body;
            auto mesh = std::find_if(people.meshes.begin(), people.meshes.end(),
                                     [&](const PersonMesh& m) { return m.name == body; });
            ASSERT_NE(mesh, people.meshes.end()) << file << ": " << body;
            auto picture = engine::Texture::LoadPNG(engine::AssetFolder::PathOf(reward.thumbnailPath));
            ASSERT_TRUE(picture) << reward.thumbnailPath;
            // The torso: the body's first part on the chest.
            auto torso = std::find_if(mesh->parts.begin(), mesh->parts.end(),
                                      [](const PersonPart& p) { return p.bone == "Chest"; });
            ASSERT_NE(torso, mesh->parts.end()) << body;
            int solid = 0, ofTheBody = 0, ofTheTorso = 0;
            for (int y = 0; y < picture->height(); ++y)
                for (int x = 0; x < picture->width(); ++x) {
                    const engine::Color c = picture->GetPixel(x, y);
                    if (c.a < 0.99f) continue;
                    ++solid;
                    const bool part = std::any_of(mesh->parts.begin(), mesh->parts.end(),
                                                  [&](const PersonPart& p) { return Near(c, p.color); });
                    ofTheBody += part;
                    ofTheTorso += Near(c, torso->color);
                }
            ASSERT_GT(solid, 0) << reward.thumbnailPath;
            // Besides the body's colours only the outline and the blend of two colours at an edge.
            EXPECT_GT(ofTheBody, solid * 6 / 10) << reward.thumbnailPath << " is not drawn from " << body;
            EXPECT_GT(ofTheTorso, solid / 20) << reward.thumbnailPath << " does not show the top of " << body;
            ++outfits;
        }
    }
    EXPECT_GT(outfits, 0);
}

}  // namespace
