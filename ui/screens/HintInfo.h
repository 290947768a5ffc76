// HintInfo: a clue kind's entry in the word data's clue-kind map (name, icon,
// tutorial text), reached through the resources registry. A missing registry,
// word data or entry is logged and answered with none.
#pragma once
#include "core/HintMode.h"
#include "core/WordsData.h"

class HintInfo {
public:
    static const WordsData::HintData* Find(HintMode mode);
};
