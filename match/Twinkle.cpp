/*
 * Start builds one endlessly repeating fade sequence on the object's image; without an image it
 * warns and builds none.
 */
#include "match/Twinkle.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void Twinkle::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning("match", engine::Str("Twinkle on \"", name(), "\" has no image"));
        return;
    }
    const float pause = engine::Random::Range(0.5f, 1.5f);
    image->SetColor({1, 1, 1, 0});
    // The image is the target of both fades, so the loop dies with it.
    sequence_ = engine::tween::NewSequence()
                    .Insert(pause, engine::tween::Fade(image, 1, 0.5f))
                    .Append(engine::tween::Fade(image, 0, 0.5f));
    sequence_.SetTarget(image).SetLoops(-1, engine::LoopType::Restart);
}
