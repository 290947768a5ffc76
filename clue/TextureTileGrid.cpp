/*
 * Lays out copies of a registered tile template as a grid centred on the parent and gives each
 * copy its own cell of one shared picture. The picture itself is not split: each tile carries a
 * texture scale and offset in a property block. The inputs are checked before the first tile is
 * made.
 */
#include "clue/TextureTileGrid.h"

#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

using namespace engine;

std::vector<Transform*> TextureTileGrid::Build(const TexturePtr& texture, Vec2 gridSize, Transform* parent,
                                               bool cornerPieces) {
    std::vector<Transform*> tiles;
    const float C = gridSize.x, R = gridSize.y;
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // counts; the divisions below rely on it.
    if (!(R > 0) || !(C > 0)) return tiles;
    if (!texture) {
        Log::Error("clue", "A tile grid was asked for without a picture");
        return tiles;
    }
    GameResources* resources = GameRefs::resources.get();
    if (!resources) {
        Log::Error("clue", "A tile grid needs the resources registry for its tile templates");
        return tiles;
    }
    // A 400 by 200 texel picture in 4 columns and 2 rows gives tiles of 1 by 1 unit and an extent
    // of (2, 1), half the whole grid.
    const float w = float(texture->width()) / C * kUnitsPerTexel;
    const float h = float(texture->height()) / R * kUnitsPerTexel;
    const Vec3 extent{C * 0.5f * w, R * 0.5f * h, 0};
    for (float r = 0; r < R; ++r) {
        for (float c = 0; c < C; ++c) {
            const Template* chosen = &resources->puzzlePieceTemplate;
            float angle = 0;
            if (cornerPieces) {
                // The first matching branch wins, so in a single column the bottom tile counts as
                // left and the top one as right.
                const bool left = c == 0, right = c == C - 1, bottom = r == 0, top = r == R - 1;
                if (left && bottom) {
                    chosen = &resources->puzzlePieceCornerTemplate, angle = 90;
                } else if (right && bottom) {
                    chosen = &resources->puzzlePieceCornerTemplate, angle = -180;
                } else if (right && top) {
                    chosen = &resources->puzzlePieceCornerTemplate, angle = -90;
                } else if (left && top) {
                    chosen = &resources->puzzlePieceCornerTemplate, angle = 0;
                }
            }
            GameObject* tile = Templates::Instantiate(*chosen, parent, false);
            if (!tile) {
                Log::Error("clue", Str("The tile template \"", chosen->name, "\" is not registered"));
                return tiles;
            }
            Transform* t = tile->transform();
            if (angle != 0) t->RotateAround(t->position(), math::Forward(), angle);
            const Vec3 templateScale = t->localScale();
            const Vec3 scale{w * templateScale.x, h * templateScale.y, 1};
            t->SetLocalScale(scale);
            // Half the scale moves the tile from its cell's corner to its centre, and the fixed z
            // scale of 1 yields the depth of 0.5. In the 4 by 2 example, with a template scale of
            // 1, the first tile lands at (-1.5, -0.5, 0.5).
            t->SetLocalPosition(Vec3(w * c, h * r, 0) - extent + scale * 0.5f);
            if (auto* renderer = tile->GetComponentInChildren<Renderer>(true)) {
                MaterialPropertyBlock block;
                block.SetTexture(Material::kMainTex, texture);
                // Scale in x and y, offset in z and w: column 1, row 0 of a 4 by 2 grid gets
                // (0.25, 0.5, 0.25, 0).
                block.SetVector(Material::kMainTexST, Vec4(1 / C, 1 / R, c / C, r / R));
                renderer->SetPropertyBlock(block);
            }
            tiles.push_back(t);
        }
    }
    return tiles;
}
