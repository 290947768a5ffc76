/*
 * Builds the tween sequence that pins a card, for the caller to insert into its own. Without an
 * image the sequence is just the opening wait.
 */
#include "clue/DescriptionMagnet.h"

#include "clue/CardParts.h"
#include "core/ColorExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

using namespace engine;

Sequence DescriptionMagnet::PlaceMagnet() {
    magnetImage = card_parts::FirstActive<Image>(*gameObject());
    Sequence pin = tween::NewSequence().AppendInterval(kPinDelay);
    Image* image = magnetImage.get();
    if (!image) return pin;
    auto* rect = dynamic_cast<RectTransform*>(image->transform());
    image->SetColor(ColorExtensions::WithAlpha(image->color(), 0));
    pin.Append(tween::Fade(image, 1, kFadeTime));
    if (rect) {
        rect->SetAnchoredPosition({0, 50});
        rect->SetSizeDelta({100, 100});
        // Joined to the fade, so both presses start at 0.25 s and end at 0.55 s, while the fade is
        // done at 0.35 s.
        pin.Join(tween::AnchorPos(rect, {0, 0}, kPressTime).SetEase(Ease::InBack));
        pin.Join(tween::SizeDelta(rect, {50, 50}, kPressTime).SetEase(Ease::InBack));
    }
    return pin;
}
