// A headless scene with one overlay canvas on a 1080 x 1920 screen, so that
// canvas units are screen pixels and the canvas centre is (540, 960).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UI.h"
#include "engine/ui/Utf8.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

using namespace engine;

class UITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        canvas = Canvas::Create("Canvas");
        root = canvas->rectTransform();
    }

    // A centred rect of the given size at an anchored position.
    RectTransform* Box(const std::string& name, Transform* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
        RectTransform* rt = RectTransform::Create(name, parent ? parent : root);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    Image* ImageBox(const std::string& name, Transform* parent, Vec2 pos = {0, 0}, Vec2 size = {100, 100}) {
        return Box(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }
    // The canvas centre plus an offset, in screen pixels.
    static Vec2 Screen(Vec2 offset = {0, 0}) { return Vec2(540, 960) + offset; }

    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
};

}  // namespace ui_test
