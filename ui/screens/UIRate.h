// UIRate: the prompt that asks the player to rate the game after a won level.
// Rating opens the game's store page and closes the prompt; closing it
// without rating is the scene's close button (and the back key). Either way
// its onClose lets the level flow go on. A heart on it pulses without end.
//
// The store page is the setting "store-url" (--store-url URL or
// QUIZSTAGE_STORE_URL), by default the game's own page on the store; a
// value that is no http or https address is logged and the default opens.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/UIPanel.h"

class UIRate : public UIPanel {
public:
    static constexpr const char* kStoreUrlSetting = "store-url";

    engine::Ref<engine::Transform> heart;

    void Rate();

    // The address the rate button opens: the setting when it is a web address.
    static std::string StoreUrl();
    static std::string DefaultStoreUrl();

    void Awake() override;

private:
    void AnimateHeart();
};
