// DescriptionHint: the description clue. Its record's text is a list of
// entries separated by commas; each becomes a card with a picture and the
// entry in upper case. The first few cards (the remote
// `description_mode_initial_reveal`) drop in half a second apart as the clue
// appears, every step drops the next one, pinned by its magnet, and the
// final reveal drops the rest 0.1 s apart.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "clue/Hint.h"
#include "engine/core/Templates.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

class DescriptionHint : public Hint {
public:
    static constexpr float kInitialRevealSpacing = 0.5f;  // real seconds between the first cards
    static constexpr float kFinalRevealSpacing = 0.1f;
    static constexpr float kDropHeight = 1000;
    static constexpr float kDropTime = 0.55f;
    static constexpr float kMaxTilt = 5.5f;  // degrees either way

    // Set by the template. A card: a canvas group on its root, its body as
    // the first child, and in it the picture (the first image), the entry
    // (the first text) and a DescriptionMagnet.
    engine::Template hintTemplate;
    // The cards are made under it, in entry order; its layout places them.
    engine::Ref<engine::Transform> hintsGrid;
    // Card i shows picture i modulo the count.
    std::vector<engine::SpritePtr> descriptionSprites;
    // The cards not revealed yet, in entry order.
    std::vector<engine::Ref<engine::CanvasGroup>> pendingCards;

    // `answer` is a TextHintData; its `text` holds the entries.
    void ConfigureHint(const Answer& answer) override;
    // Reveals the next pending card; nothing once none is left.
    void NextHint() override;
    // Drops every pending card, 0.1 s apart (they stay listed as pending).
    void QuickReveal() override;
    // The same drops, without the base's QuickReveal; ends when the last
    // card has landed.
    engine::Routine FinalReveal() override;

    // The reveal of one card, started after `delay` seconds; its start
    // values apply at once. Touches no field of the clue.
    engine::Sequence Reveal(engine::CanvasGroup* card, float delay);

    // The entries of a description, untrimmed; empty ones stay (blank cards).
    static std::vector<std::string> Entries(std::string_view text);
};
