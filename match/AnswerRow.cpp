#include "match/AnswerRow.h"

#include <algorithm>
#include <cmath>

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
    // The row's layout centres its tiles only while they fit its rect: a row
    // wider than the rect would start at its left edge and run off to the
    // right once scaled. The rect takes the tiles' own width instead, so the
    // tiles stay centred on the row's pivot at any length.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()); rect && content > 0) {
        const engine::Vec2 size = rect->sizeDelta();
        if (std::abs(size.x - content) > 1e-3f) rect->SetSizeDelta({content, size.y});
    }
    const float scale = content > maxWidth && content > 0 ? maxWidth / content : 1.f;
    if (std::abs(transform()->localScale().x - scale) > 1e-4f) transform()->SetLocalScale({scale, scale, 1});
}
