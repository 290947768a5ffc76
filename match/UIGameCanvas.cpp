/*
 * Awake publishes the canvas through GameRefs, and both Setup and the debug call repaint the
 * background from the current save.
 */
#include "match/UIGameCanvas.h"

#include "core/BackgroundData.h"
#include "core/GameCore.h"
#include "core/GameRefs.h"
#include "core/GameResources.h"
#include "core/SaveData.h"
#include "engine/ui/UIGradient.h"

void UIGameCanvas::Awake() { GameRefs::gameCanvas = this; }

void UIGameCanvas::Setup() { SetGradient(); }

void UIGameCanvas::DebugChangeGradient() { SetGradient(); }

// Level 1 with no debug offset gives 0, the first theme; level 3 with offset 2 gives 4.
int UIGameCanvas::ThemeIndex() { return GameCore::save->level + GameCore::save->debug.bgOffset - 1; }

void UIGameCanvas::SetGradient() {
    if (!backgroundGradient || !GameRefs::resources || !GameRefs::resources->backgrounds) return;
    const engine::Gradient theme = GameRefs::resources->backgrounds->GetGradient(ThemeIndex());
    backgroundGradient->SetGradient(engine::Gradient(theme.colorKeys(), theme.alphaKeys()));
}
