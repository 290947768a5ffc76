/*
 * Each update folds the unscaled frame time into a running average and writes it to the text label
 * found at Awake. The static calls reach the one registered display through current_, and do
 * nothing or answer false when there is none.
 */
#include "ui/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

engine::Ref<FPSDisplay> FPSDisplay::current_;

void FPSDisplay::SetShown(bool shown) {
    if (FPSDisplay* display = current_.get()) display->gameObject()->SetActive(shown);
}

bool FPSDisplay::IsShown() {
    const FPSDisplay* display = current_.get();
    return display && display->gameObject()->activeSelf();
}

std::string FPSDisplay::Format(float frameTime) {
    char buffer[64];
    // 0.0167 s gives 59.88, rounded to 60 fps; a frame time of zero shows 0 fps instead of
    // dividing by it.
    const double fps = frameTime > 0 ? std::round(1.0 / frameTime) : 0.0;
    std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", static_cast<double>(frameTime) * 1000.0, fps);
    return buffer;
}

void FPSDisplay::Awake() {
    label_ = GetComponent<engine::Text>();
    if (!label_) engine::Log::Warning("ui", engine::Str("FPSDisplay on \"", name(), "\" has no text label"));
}

void FPSDisplay::Update() {
    smoothedFrameTime_ = Smooth(smoothedFrameTime_, engine::Time::unscaledDeltaTime());
    if (engine::Text* label = label_.get()) label->SetText(Format(smoothedFrameTime_));
}
