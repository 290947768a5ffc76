/*
 * Fills the panel with the kind's icon and upper-cased name, leaving alone what the entry lacks.
 * The close callback is stored before the lookup, so it is in place even for a kind with no entry.
 */
#include "ui/screens/UIUnlockedMode.h"

#include <cctype>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/HintInfo.h"

void UIUnlockedMode::Setup(HintMode mode, std::function<void()> close) {
    onClose = std::move(close);
    const WordsData::HintData* entry = HintInfo::Find(mode);
    if (!entry) return;
    if (entry->icon && gameModeImage) gameModeImage->SetSprite(entry->icon);
    if (!entry->name.empty() && gameModeText) {
        std::string name = entry->name;
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        gameModeText->SetText(name + " UNLOCKED!");
    }
}
