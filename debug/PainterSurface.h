// PainterSurface: the drawing surface of the editor; a press on it starts a
// stroke (or ends a running replay).
#pragma once
#include "debug/Painter.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

class PainterSurface : public engine::Component, public engine::IPointerDownHandler {
public:
    engine::Ref<Painter> painter;

    void OnPointerDown(engine::PointerEventData& e) override {
        if (Painter* p = painter.get()) p->OnPress(e.pointerId);
    }
};
