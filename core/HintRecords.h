// The clue records: each extends Answer with what its clue kind shows. Their
// pictures and models are read from JSON by the codecs in core/HintRecordsJson.h,
// which only the readers include.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Answer.h"
#include "core/Drawing.h"
#include "engine/io/Record.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

// The question (question clue), the comma-separated descriptions
// (description clue) or the sentence with its "{0}" (missing-word clue).
struct TextHintData : Answer {
    std::string text;
};
QS_RECORD_DERIVED(TextHintData, Answer, text)

// The photo the unmask clue uncovers.
struct SpriteHintData : Answer {
    engine::SpritePtr sprite;
};
QS_RECORD_DERIVED(SpriteHintData, Answer, sprite)

// The picture of the puzzle and flipper clues, with the seed of its layout.
struct TextureHintData : Answer {
    engine::TexturePtr texture;
    std::int32_t seed = 0;
};
QS_RECORD_DERIVED(TextureHintData, Answer, texture, seed)

// The 3D object of the breaker and paintball clues: a mesh and a material,
// written by name in the data files and found in the named-asset registry.
struct ModelHintData : Answer {
    engine::MeshPtr mesh;
    engine::MaterialPtr material;
};
QS_RECORD_DERIVED(ModelHintData, Answer, mesh, material)

// A drawing as drawing JSON, revealed part by part.
struct DrawingHintData : Answer {
    std::string json;
    std::int32_t initialReveal = 1;
    std::int32_t revealsPerTurn = 1;

    // The drawing in `json`; nothing when there is none ("Json is null") or
    // it can't be read (logged with the answer and the reason).
    std::optional<Drawing> GetDrawing() const;
    // A drawing that reads and has at least one point; anything else is
    // logged and would show an empty clue.
    bool IsUsable() const override;
};
QS_RECORD_DERIVED(DrawingHintData, Answer, json, initialReveal, revealsPerTurn)

// One pointing arrow of the what's-missing clue, local to its arrow holder.
struct ArrowInfo {
    std::array<float, 3> position{0, 0, 0};
    std::array<float, 4> rotation{0, 0, 0, 1};  // x, y, z, w
};
QS_RECORD(ArrowInfo, position, rotation)

struct WhatsMissingHintData : Answer {
    engine::SpritePtr background;
    std::vector<engine::SpritePtr> parts;
    std::int32_t missingPartId = 0;
    std::vector<ArrowInfo> arrowInfos;
};
QS_RECORD_DERIVED(WhatsMissingHintData, Answer, background, parts, missingPartId, arrowInfos)
