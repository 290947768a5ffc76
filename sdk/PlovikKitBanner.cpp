/*
 * Finds the banner strip in the active scene, keeps it across scene changes and draws it from
 * three stored values: colour, height and visibility. Show and Hide change those values and then
 * call Apply, which copies them to the image. Both go through Instance, so the first of them to
 * run also does the set-up. Colour and padding come from the remote configuration at each Show, so
 * a changed configuration takes effect at the next Show, not on a strip already visible.
 */
#include "sdk/PlovikKitBanner.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/PlovikKit.h"
#include "sdk/PlovikKitAndroidBridge.h"
#include "sdk/Singleton.h"

namespace {
using Slot = PlovikKitInternal::Singleton<PlovikKitBanner, engine::Ref>;

// Gives 0 to 15 for a hex digit in either case, and -1 for other characters, which ParseHtmlColor
// takes as failure.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

PlovikKitBanner* PlovikKitBanner::Instance() {
    // Once found, the banner comes from the slot; until then each call searches the root objects
    // again, so a scene loaded later can still supply it.
    if (Slot::slot()) return Slot::slot().get();
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (auto* banner = root->GetComponent<PlovikKitBanner>()) {
            root->SetName(kObjectName);
            engine::GameObject::DontDestroyOnLoad(root);
            Slot::slot() = banner;
            for (const auto& child : root->children()) {
                // The search stops at the first child that holds an image. With no image, image_
                // stays null and Apply returns early.
                if (auto* image = child->GetComponentInChildren<engine::Image>(true)) {
                    banner->image_ = image;
                    break;
                }
            }
            if (engine::Image* image = banner->image_) {
                // A full-width strip on the bottom edge; Show sets its height.
                engine::RectTransform* rt = image->rectTransform();
                rt->SetAnchors({0, 0}, {1, 0});
                rt->SetPivot({0, 0});
                rt->SetAnchoredPosition({0, 0});
                rt->SetSizeDelta({0, 0});
            }
            // On a new banner visible_ is still false, so this hides the image until Show asks for
            // it.
            banner->Apply();
            return banner;
        }
    }
    return nullptr;
}

bool PlovikKitBanner::ParseHtmlColor(const std::string& text, engine::Color& out) {
    // "#ff8000" becomes "ff8000", giving 1, 128/255 (about 0.5) and 0; alpha keeps its preset 1
    // because no fourth pair is present. out is written only after every pair has parsed.
    std::string hex = text.rfind('#', 0) == 0 ? text.substr(1) : text;
    if (hex.size() != 6 && hex.size() != 8) return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = Hex(hex[i]), lo = Hex(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

void PlovikKitBanner::Show(float height) {
    PlovikKitBanner* banner = Instance();
    if (!banner) return;
    const auto& settings = PlovikKit::remoteConfig().ads_settings;
    const std::string colorText = settings ? settings->banner_bg_color : "";
    const float padding = settings ? static_cast<float>(settings->banner_bg_padding) : 0.f;
    engine::Color color = engine::Color::White();
    if (!colorText.empty() && !ParseHtmlColor(colorText, color)) {
        engine::Log::Warning("PlovikKit", "banner_bg_color is not a colour: " + colorText);
        color = engine::Color::White();
    }
    // At a density scale of 2, with inset 0, height 50 and padding 10, the frame is 2 * 60 = 120
    // high. A negative padding larger than the height ends at 0.
    banner->frameHeight_ = std::max(0.f, PlovikKitAndroidBridge::GetDensityScale() *
                                             (PlovikKitAndroidBridge::GetBannerInset() + height + padding));
    banner->color_ = color;
    banner->visible_ = true;
    banner->Apply();
}

void PlovikKitBanner::Hide() {
    if (PlovikKitBanner* banner = Instance()) {
        banner->visible_ = false;
        banner->Apply();
    }
}

void PlovikKitBanner::Apply() {
    // The image can be destroyed apart from this component, so it is checked before each use.
    if (!image_ || !image_->IsAlive()) return;
    image_->SetColor(color_);
    if (engine::RectTransform* rt = image_->rectTransform()) rt->SetSizeDelta({0, frameHeight_});
    image_->gameObject()->SetActive(visible_);
}
