// Input: pointers (mouse and fingers), keys and typed text. A backend (or a
// test) injects events; the frame loop moves them into the current frame.
// Screen positions are in pixels from the bottom-left corner.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None = 0,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    LeftShift,
    LeftControl,
    Count
};

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int id = 0;  // -1 for the mouse, finger ids from 0
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0, 0};
    bool touch = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Backend and test side.
    static void InjectPointer(const PointerEvent& e);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(const std::string& utf8);
    static void BeginFrame();
    static void Reset();

    // Game side: this frame's events and state.
    static const std::vector<PointerEvent>& pointerEvents();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::string& inputString();
};

// The window (or the headless screen), in pixels.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetFullScreen(bool full);
};

}  // namespace engine
