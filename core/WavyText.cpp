#include "core/WavyText.h"

#include <cmath>

#include "core/QzUtils.h"
#include "engine/core/GameObject.h"
#include "core/TransformExtensions.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

void WavyText::SetupText(const std::string& text) {
    TransformExtensions::DestroyChildren(transform());
    letters_.clear();
    waves_.clear();
    fills_.clear();
    // One letter per character (code point): a letter never holds half a sequence.
    const std::u32string characters = engine::utf8::Decode(text);
    const float length = static_cast<float>(characters.size());
    auto write = [this](engine::Transform* parent, const char* name, const std::string& character, engine::Color color,
                        engine::Vec2 offset) {
        auto* rect = engine::RectTransform::Create(name, nullptr);
        rect->SetParent(parent, false);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition(offset);
        auto* label = QzUtils::GetOrAddComponent<engine::Text>(rect->gameObject());
        label->SetText(character);
        label->SetFontSize(fontSizeMax);
        label->SetFontStyle(bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(fontSizeMin);
        label->SetResizeTextMaxSize(fontSizeMax);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        label->SetColor(color);
        if (fontMaterial) label->SetMaterial(fontMaterial);
        return label;
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        auto* rect = engine::RectTransform::Create("Letter", nullptr);
        rect->SetParent(transform(), false);
        // The layout places the letter; the wave moves what it shows, on a
        // child the layout leaves alone, so the bobbing neither undoes nor is
        // undone by the layout, and never asks for it to run again.
        auto* wave = engine::RectTransform::Create("Wave", nullptr);
        wave->SetParent(rect, false);
        wave->SetAnchors({0, 0}, {1, 1});
        wave->SetSizeDelta({0, 0});
        const std::string character = engine::utf8::Encode(characters.substr(i, 1));
        // The outline: copies in its colour around the letter, drawn before it.
        if (outlineWidth > 0) {
            constexpr int kCopies = 8;
            for (int k = 0; k < kCopies; ++k) {
                const float a = static_cast<float>(k) * 6.2831853f / kCopies;
                write(wave, "Outline", character, outlineColor,
                      {outlineWidth * std::cos(a), outlineWidth * std::sin(a)});
            }
        }
        engine::Text* fill = write(wave, "Fill", character, gradient.Evaluate(static_cast<float>(i) / length), {0, 0});
        // As wide as the character itself, so the letters sit as close as a word's.
        const float width = characters[i] == U' ' ? 25.f : fill->preferredWidth() + 2 * outlineWidth;
        rect->SetSizeDelta({width, static_cast<float>(fontSizeMax) * 1.3f + 2 * outlineWidth});
        letters_.emplace_back(rect);
        waves_.emplace_back(wave);
        fills_.emplace_back(fill);
        if (characters[i] == U' ') rect->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredWidth(25);
    }
}

void WavyText::OnEnable() {
    engine::tween::Kill(static_cast<const engine::Object*>(transform()));
    transform()->SetLocalScale({0, 0, 0});
    engine::tween::Scale(transform(), 1.f, 0.25f).SetEase(engine::Ease::OutBack);
}

void WavyText::Hide() {
    engine::tween::Kill(static_cast<const engine::Object*>(transform()));
    engine::Ref<engine::GameObject> self(gameObject());
    engine::tween::Scale(transform(), 0.f, 0.15f).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void WavyText::Update() {
    const float t = engine::Time::time();
    for (std::size_t i = 0; i < waves_.size(); ++i) {
        engine::Transform* wave = waves_[i].get();
        if (!wave) continue;
        const float y = amplitude * std::sin(t * speed + frequency * static_cast<float>(i));
        wave->SetLocalPosition({0, y, 0});
    }
}
