/*
 * Splits a description at its commas into cards that start invisible and are shown in list order.
 * ConfigureHint makes the cards, lists their canvas groups in pendingCards and schedules the first
 * NextHint calls. NextHint takes the front entry off the list, while QuickReveal and FinalReveal
 * walk the list and leave it as it is. All three show a card through Reveal, which sets its start
 * pose at once and returns the tween sequence.
 */
#include "clue/DescriptionHint.h"

#include <algorithm>
#include <cctype>

#include "audio/Sounds.h"
#include "clue/CardParts.h"
#include "clue/DescriptionCard.h"
#include "clue/DescriptionMagnet.h"
#include "core/CollectionExtensions.h"
#include "core/ColorExtensions.h"
#include "core/GameTunables.h"
#include "core/HintRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/UISound.h"

using namespace engine;

std::vector<std::string> DescriptionHint::Entries(std::string_view text) {
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // "red, big" gives "red" and " big". After a trailing comma, start equals the text's size,
        // where substr is still valid and adds an empty entry.
        entries.emplace_back(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return entries;
}

namespace {
std::string UpperCase(std::string s) {
    // The lambda takes an unsigned char because toupper is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

void DescriptionHint::ConfigureHint(const Answer& answer) {
    const auto* record = dynamic_cast<const TextHintData*>(&answer);
    if (!record) {
        Log::Error("clue", Str("The description clue was given no description for \"", answer.answer, "\""));
        return;
    }
    Transform* grid = hintsGrid.get();
    if (!grid) grid = transform();
    const std::vector<std::string> entries = Entries(record->text);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        GameObject* card = Templates::Instantiate(hintTemplate, grid, false);
        // The index still advances past a card that could not be made, so later entries keep their
        // own picture.
        if (!card) continue;  // the template registry has said why
        auto* group = card->GetComponent<CanvasGroup>();
        if (!group) group = card->AddComponent<CanvasGroup>();
        if (auto* picture = card_parts::FirstActive<Image>(*card))
            picture->SetSprite(CollectionExtensions::ElementAtWrapped(descriptionSprites, static_cast<int>(i)));
        if (auto* label = card_parts::FirstActive<Text>(*card)) {
            label->SetText(UpperCase(entries[i]));
            label->SetColor(ColorExtensions::WithAlpha(label->color(), 0));
        }
        group->SetAlpha(0);
        pendingCards.emplace_back(group);
    }

    // With 3 cards and a remote value of 5, three reveals are scheduled, at 0, 0.5 and 1 second.
    // Each takes the front card at the moment it fires, not card i.
    const int initial =
        std::min(static_cast<int>(pendingCards.size()), GameTunables::Get().description_mode_initial_reveal);
    for (int i = 0; i < initial; ++i)
        tween::DelayedCall(
            kInitialRevealSpacing * static_cast<float>(i), [this] { NextHint(); }, TimeMode::Real)
            .SetTarget(this);
    ui_sound::Play(&Sounds::modeDescriptionAppear);
}

void DescriptionHint::NextHint() {
    Hint::NextHint();
    if (pendingCards.empty()) return;
    CanvasGroup* card = pendingCards.front().get();
    // Taken off before the reveal, so no later step picks it again. A card that is already gone
    // uses up the step without showing another.
    pendingCards.erase(pendingCards.begin());
    if (card) Reveal(card, 0);
}

void DescriptionHint::QuickReveal() {
    Hint::QuickReveal();
    for (std::size_t i = 0; i < pendingCards.size(); ++i)
        if (CanvasGroup* card = pendingCards[i].get()) Reveal(card, kFinalRevealSpacing * static_cast<float>(i));
}

Routine DescriptionHint::FinalReveal() {
    Sequence last;
    // Delays grow along the list, so the sequence kept in last is the one that starts latest:
    // three cards start at 0, 0.1 and 0.2 seconds.
    for (std::size_t i = 0; i < pendingCards.size(); ++i)
        if (CanvasGroup* card = pendingCards[i].get()) last = Reveal(card, kFinalRevealSpacing * static_cast<float>(i));
    if (!last.IsActive()) co_return;
    // The cards belong to the clue: the wait ends as well when it goes.
    co_await last.WaitForCompletion();
}

Sequence DescriptionHint::Reveal(CanvasGroup* card, float delay) {
    GameObject* root = card->gameObject();
    Text* label = card_parts::FirstActive<Text>(*root);
    const auto* parts = root->GetComponent<DescriptionCard>();
    RectTransform* body = parts ? parts->body.get() : nullptr;
    DescriptionMagnet* magnet = card_parts::FirstActive<DescriptionMagnet>(*root);

    Sequence reveal = tween::NewSequence();
    reveal.SetTarget(card);
    if (body) {
        body->SetLocalEulerAngles({0, 0, Random::Range(-kMaxTilt, kMaxTilt)});
        // The resting height is read before the body is lifted; read afterwards it would be
        // kDropHeight and the card would not come down.
        const float landed = body->anchoredPosition().y;
        body->SetAnchoredPosition({body->anchoredPosition().x, kDropHeight});
        reveal.Insert(0, tween::AnchorPosY(body, landed, kDropTime).SetEase(Ease::Linear));
    }
    if (magnet) reveal.Insert(0, magnet->PlaceMagnet());
    Ref<CanvasGroup> group(card);
    Ref<Text> text(label);
    // Runs once the delay is over; until then the card waits unseen in its raised pose. The
    // references are checked because the card or its text may be gone by then.
    reveal.SetDelay(delay).OnStart([group, text] {
        if (group) group->SetAlpha(1);
        if (text) text->SetColor(ColorExtensions::WithAlpha(text->color(), 1));
        ui_sound::Play(&Sounds::modeDescriptionMagnetSnap);
    });
    return reveal;
}
