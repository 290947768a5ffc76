/*
 * Each shortcut gives the tween core a getter, a setter, an end value and a duration. The element
 * tweens capture a raw pointer and pass the element as the first argument to tie the tween to it.
 * The material tweens capture a shared pointer instead and set their target by hand.
 */
#include "engine/ui/UITweens.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::tween {

namespace {
// Rounds to whole units, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. Only the value
// written is rounded; the tween's own progress stays fractional.
Vec2 Snap(Vec2 v, bool snapping) { return snapping ? Vec2(std::round(v.x), std::round(v.y)) : v; }
float Snap(float v, bool snapping) { return snapping ? std::round(v) : v; }
}  // namespace

Tween AnchorPos(RectTransform* rt, Vec2 end, float duration, bool snapping) {
    return To(
        rt, [rt] { return rt->anchoredPosition(); },
        [rt, snapping](Vec2 v) { rt->SetAnchoredPosition(Snap(v, snapping)); }, end, duration);
}

Tween AnchorPosX(RectTransform* rt, float end, float duration, bool snapping) {
    return To(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt, snapping](float x) {
            // Reads y afresh at each step, so a tween or code moving y at the same time is not
            // overwritten with an old value.
            rt->SetAnchoredPosition({Snap(x, snapping), rt->anchoredPosition().y});
        },
        end, duration);
}

Tween AnchorPosY(RectTransform* rt, float end, float duration, bool snapping) {
    return To(
        rt, [rt] { return rt->anchoredPosition().y; },
        [rt, snapping](float y) {
            rt->SetAnchoredPosition({rt->anchoredPosition().x, Snap(y, snapping)});
        },
        end, duration);
}

Tween SizeDelta(RectTransform* rt, Vec2 end, float duration, bool snapping) {
    return To(
        rt, [rt] { return rt->sizeDelta(); }, [rt, snapping](Vec2 v) { rt->SetSizeDelta(Snap(v, snapping)); }, end,
        duration);
}

Tween Fade(CanvasGroup* group, float alpha, float duration) {
    return To(
        group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

Tween Fade(Graphic* graphic, float alpha, float duration) {
    // A graphic keeps its alpha inside its colour, so the accessors pass the whole colour where
    // the group version passes a plain float.
    return ToAlpha(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, alpha, duration);
}

Tween ToColor(Graphic* graphic, Color end, float duration) {
    return To(
        graphic, [graphic] { return graphic->color(); }, [graphic](Color c) { graphic->SetColor(c); }, end, duration);
}

Tween FillAmount(Image* image, float end, float duration) {
    return To(
        image, [image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); }, end, duration);
}

// The lambdas hold the material, so it lives as long as the tween.
Tween MaterialFloat(UIMaterialPtr material, const std::string& property, float end, float duration) {
    UIMaterial* target = material.get();
    // A null material is replaced by a blank one that the lambdas own, so they never dereference
    // null and the tween still runs its course.
    if (!target) material = std::make_shared<UIMaterial>();
    // The property name is captured by value because the caller's string may be gone before the
    // tween ends. A property never set reads as 0, so the tween starts from there.
    return To([material, property] { return material->GetFloat(property); },
              [material, property](float v) { material->SetFloat(property, v); }, end, duration)
        .SetTarget(static_cast<const void*>(target ? target : material.get()));
}

Tween MaterialColor(UIMaterialPtr material, const std::string& property, Color end, float duration) {
    UIMaterial* target = material.get();
    if (!target) material = std::make_shared<UIMaterial>();
    // Unlike the float version, a colour never set starts from white, the default of GetColor.
    return To([material, property] { return material->GetColor(property); },
              [material, property](Color c) { material->SetColor(property, c); }, end, duration)
        .SetTarget(static_cast<const void*>(target ? target : material.get()));
}

// The text must not be null, as it is used before the tween exists. The whole content is set first
// and then hidden, so nothing flashes up before the first step. The call below is the overload
// that takes a callback, not a recursion. With 12 visible characters, n = 5 shows five and n = 12
// passes -1, which lifts the limit.
Tween TypeText(Text* text, const std::string& content, float duration) {
    text->SetText(content);
    text->SetMaxVisibleCharacters(0);
    const int total = tween::VisibleCharacterCount(content);
    return tween::TypeText(text, content, duration, [text, total](int n) {
        // At the end everything shows, whatever either side counts as a tag.
        text->SetMaxVisibleCharacters(n >= total ? -1 : n);
    });
}

}  // namespace engine::tween
