// LayoutRebuilder: runs the layout of a tree in four passes: sizes asked for
// along x (children before parents), x placed (parents before children),
// then the same along y, since a text's height depends on the width it got.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void Rebuild(RectTransform* root);
    // The same, named as callers expect when they need a layout at once.
    static void ForceRebuildLayoutImmediate(RectTransform* root) { Rebuild(root); }
};

}  // namespace engine
