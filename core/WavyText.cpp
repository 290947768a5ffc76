#include "core/WavyText.h"

#include <cmath>

#include "core/QzUtils.h"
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
    // One letter per character (code point): a letter never holds half a sequence.
    const std::u32string characters = engine::utf8::Decode(text);
    const float length = static_cast<float>(characters.size());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        auto* rect = engine::RectTransform::Create("Letter", nullptr);
        rect->SetParent(transform(), false);
        engine::GameObject* letter = rect->gameObject();
        auto* label = QzUtils::GetOrAddComponent<engine::Text>(letter);
        label->SetText(engine::utf8::Encode(characters.substr(i, 1)));
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(fontSizeMin);
        label->SetResizeTextMaxSize(fontSizeMax);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->SetColor(gradient.Evaluate(static_cast<float>(i) / length));
        if (fontMaterial) label->SetMaterial(fontMaterial);
        letters_.emplace_back(letter->transform());
        if (characters[i] == U' ') letter->AddComponent<engine::LayoutElement>()->SetPreferredWidth(25);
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
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        engine::Transform* letter = letters_[i].get();
        if (!letter) continue;
        const float y = amplitude * std::sin(t * speed + frequency * static_cast<float>(i));
        letter->SetLocalPosition({letter->localPosition().x, y, 0});
    }
}
