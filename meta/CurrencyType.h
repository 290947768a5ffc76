// CurrencyType: the kinds of currency a counter shows. The game has one; keys
// are no counter kind (they fly into the key slots of the level's display).
#pragma once

enum class CurrencyType : int {
    Cash = 0,
};
