/*
 * Loads the interface pictures on first use, keeps them for the rest of the run, and builds images
 * from them. PaintFace and AddIcon take their sprites from Face and IconSprite, which both go
 * through Load. A failed load yields an empty sprite that is kept like a good one, so a missing
 * picture is neither retried nor logged again.
 */
#include "ui/Look.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AssetFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace look {
namespace {

// The face picture's nine-slice border, every side (FACE_BORDER in the tool).
constexpr float kFaceBorder = 48;

engine::SpritePtr Load(const char* file, const engine::SpriteDef& def) {
    const std::string path = engine::AssetFolder::PathOf(std::string("pictures/ui/") + file);
    engine::SpritePtr sprite = engine::Sprite::LoadPNG(path, def);
    if (!sprite)
        engine::Log::Error("look", engine::Str("interface picture '", path,
                                               "' is missing or broken (tools/look/make_look.py draws it)"));
    return sprite;
}

}  // namespace

const engine::SpritePtr& Face() {
    static const engine::SpritePtr sprite = [] {
        engine::SpriteDef def;
        // The border keeps the corners at their drawn size while the middle stretches, so it must
        // match the picture.
        def.border = engine::Vec4(kFaceBorder);
        def.meshType = engine::SpriteMeshType::FullRect;
        return Load("face.png", def);
    }();
    return sprite;
}

// The returned reference stays valid as more icons are loaded, since a std::map never moves its
// entries.
const engine::SpritePtr& IconSprite(Icon icon) {
    static std::map<Icon, engine::SpritePtr> cache;
    auto it = cache.find(icon);
    // Tests for the entry, not for the sprite in it, so an icon that failed to load is also found
    // here.
    if (it != cache.end()) return it->second;
    const char* file = "icon_help.png";
    switch (icon) {
        case Icon::Pause: file = "icon_pause.png"; break;
        case Icon::Menu: file = "icon_menu.png"; break;
        case Icon::Help: file = "icon_help.png"; break;
        case Icon::Settings: file = "icon_settings.png"; break;
        case Icon::Sound: file = "icon_sound.png"; break;
        case Icon::Music: file = "icon_music.png"; break;
        case Icon::Heart: file = "icon_heart.png"; break;
        case Icon::Play: file = "icon_play.png"; break;
    }
    engine::SpriteDef def;
    def.meshType = engine::SpriteMeshType::FullRect;
    return cache[icon] = Load(file, def);
}

// Reuses an image already on the object, so a rect can be painted again to change its colour or
// tap handling.
engine::Image* PaintFace(engine::RectTransform* rect, Color color, bool catchesTaps) {
    auto* image = rect->gameObject()->GetComponent<engine::Image>();
    if (!image) image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(catchesTaps);
    // Slicing is set only along with the face; without it the image keeps the sprite and type it
    // had.
    if (const auto& face = Face()) {
        image->SetSprite(face);
        image->SetType(engine::Image::Type::Sliced);
    }
    return image;
}

// Each call adds a new child object, so calling it twice stacks two icons.
engine::Image* AddIcon(engine::Transform* parent, Icon icon, float size, engine::Vec2 offset, Color color) {
    auto* rect = engine::RectTransform::Create("Icon", parent);
    rect->SetAnchoredPosition(offset);
    rect->SetSizeDelta({size, size});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(IconSprite(icon));
    image->SetColor(color);
    // The icon lets taps through, so that a button beneath it still receives them.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace look
