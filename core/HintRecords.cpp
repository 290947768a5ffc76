/*
 * Parses a drawing clue's JSON and decides whether it can be shown; each call parses the text
 * afresh.
 */
#include "core/HintRecords.h"

#include "engine/core/Log.h"

std::optional<Drawing> DrawingHintData::GetDrawing() const {
    if (json.empty()) {
        engine::Log::Error("core", "Json is null");
        return std::nullopt;
    }
    std::string why;
    std::optional<Drawing> drawing = Drawing::Parse(json, &why);
    if (!drawing) engine::Log::Error("core", engine::Str("The drawing of \"", answer, "\" can't be read: ", why));
    return drawing;
}

bool DrawingHintData::IsUsable() const {
    const std::optional<Drawing> drawing = GetDrawing();
    // GetDrawing has already logged the reason, so only the readable drawing without points is
    // logged here.
    if (!drawing) return false;
    if (!drawing->HasPoints()) {
        engine::Log::Error("core", engine::Str("The drawing of \"", answer, "\" has no points to draw"));
        return false;
    }
    return true;
}
