#include "match/AnswerRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

float AnswerRow::ContentWidth() const {
    float width = 0;
    int tiles = 0;
    const engine::Transform* row = transform();
    for (int i = 0; i < row->childCount(); ++i) {
        const auto* tile = dynamic_cast<const engine::RectTransform*>(row->GetChild(i));
        if (!tile || !tile->gameObject()->IsAlive() || !tile->gameObject()->activeSelf()) continue;
        width += tile->sizeDelta().x;
        ++tiles;
    }
    return tiles > 0 ? width + spacing * static_cast<float>(tiles - 1) : 0;
}

void AnswerRow::LateUpdate() {
    const float content = ContentWidth();
    const float scale = content > maxWidth && content > 0 ? maxWidth / content : 1.f;
    if (std::abs(transform()->localScale().x - scale) > 1e-4f) transform()->SetLocalScale({scale, scale, 1});
}
