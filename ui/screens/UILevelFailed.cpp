#include "ui/screens/UILevelFailed.h"

#include "core/GameCore.h"
#include "core/SaveData.h"

void UILevelFailed::OnRestart() {
    // The restart does not wait for the advert.
    GameCore::ShowInterstitial(kInterstitialPlace, GameCore::save ? GameCore::save->completions : 0);
    GameCore::RestartLevel();
}
