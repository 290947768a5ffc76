/*
 * Turns injected platform events into input state that holds still for a whole frame. The Inject
 * methods only queue; BeginFrame clears last frame's edges, applies the queues in order and
 * publishes the result, which the getters then read. Input injected after BeginFrame therefore
 * waits for the next one. The screen's size, dpi and full-screen flag live in the same state.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {
struct State {
    // `queued` collects events for the next BeginFrame, `frame` holds those of the current one.
    std::vector<PointerEvent> queued, frame;
    std::vector<std::pair<KeyCode, bool>> queuedKeys;
    // `held` lasts until the key is released; `down` and `up` are edges that last one frame.
    std::array<bool, static_cast<int>(KeyCode::Count)> held{}, down{}, up{};
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vec2 mouse{0, 0};
    std::vector<Touch> touches;
    std::string queuedText, text;
    int width = 1080, height = 1920;
    float dpi = 96;
    bool full = false;
};
State& S() {
    static State s;
    return s;
}
int K(KeyCode k) { return static_cast<int>(k); }
}  // namespace

void Input::InjectPointer(const PointerEvent& e) { S().queued.push_back(e); }
void Input::InjectKey(KeyCode key, bool down) { S().queuedKeys.emplace_back(key, down); }
void Input::InjectText(const std::string& utf8) { S().queuedText += utf8; }

void Input::BeginFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown = s.mouseUp = false;
    // Ended fingers leave; the rest are stationary until they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       // An ended touch stays readable for the frame it ended in
                                       // and is dropped at the start of the next.
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // A key pressed and released between two frames is still seen as pressed in this one: a key changes
    // at most once a frame, and what follows for it waits for the next frame.
    std::vector<std::pair<KeyCode, bool>> later;
    // Once one change of a key is put off, its later ones must wait too, or they would overtake
    // it. Down, up, down queued together gives a press in this frame, a release in the next and a
    // press in the third.
    std::array<bool, static_cast<int>(KeyCode::Count)> deferred{};
    for (auto [key, isDown] : s.queuedKeys) {
        if (deferred[K(key)] || s.down[K(key)] || s.up[K(key)]) {
            deferred[K(key)] = true;
            later.emplace_back(key, isDown);
            continue;
        }
        // A repeated down for a key already held makes no edge, so key repeat does not count as a
        // new press.
        if (isDown && !s.held[K(key)]) s.down[K(key)] = true;
        if (!isDown && s.held[K(key)]) s.up[K(key)] = true;
        s.held[K(key)] = isDown;
    }
    s.queuedKeys.swap(later);
    // The swap hands over the new events and returns the old buffer for reuse; the clear then
    // empties it.
    s.frame.swap(s.queued);
    s.queued.clear();
    for (const PointerEvent& e : s.frame) {
        if (!e.touch) {
            s.mouse = e.position;
            if (e.phase == PointerPhase::Down) s.mouseHeld = s.mouseDown = true;
            if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) {
                // A release counts only if the button was held. Unlike a key, a click that starts
                // and ends within one frame reports down and up together, with held already false.
                s.mouseUp = s.mouseHeld;
                s.mouseHeld = false;
            }
            continue;
        }
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.phase == PointerPhase::Down) {
            // A second down for a finger already tracked is ignored, so each id has one entry.
            if (it == s.touches.end()) s.touches.push_back({e.id, e.position, {0, 0}, TouchPhase::Began});
            continue;
        }
        // Moves and releases of a finger whose press was not seen are ignored.
        if (it == s.touches.end()) continue;
        // Moves within a frame add up, and the delta needs the old position, so it comes first: x
        // going from 10 to 14 to 17 gives a delta of 7.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A finger that lands and moves in the same frame stays Began, so the start of the touch
        // is not hidden by the move.
        if (e.phase == PointerPhase::Move && it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        if (e.phase == PointerPhase::Up) it->phase = TouchPhase::Ended;
        if (e.phase == PointerPhase::Cancel) it->phase = TouchPhase::Canceled;
    }
    s.text.swap(s.queuedText);
    s.queuedText.clear();
}

// Queued input is dropped along with held keys and touches. Screen size and dpi are carried
// across, while full screen goes back to false.
void Input::Reset() {
    State& s = S();
    const int w = s.width, h = s.height;
    const float dpi = s.dpi;
    s = State{};
    s.width = w;
    s.height = h;
    s.dpi = dpi;
}

const std::vector<PointerEvent>& Input::pointerEvents() { return S().frame; }
bool Input::GetKey(KeyCode key) { return S().held[K(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[K(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[K(key)]; }
// Only button 0 is tracked; any other number reads as not pressed.
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vec2 Input::mousePosition() { return S().mouse; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    // An index out of range gives a default Touch instead of failing, so a caller may ask for a
    // finger that has just left.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}
const std::string& Input::inputString() { return S().text; }

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
bool Screen::fullScreen() { return S().full; }
void Screen::SetSize(int width, int height) {
    // Sizes are kept at 1 or more, so a window reported as 0 wide reads as 1 and code dividing by
    // the size does not divide by zero.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetFullScreen(bool full) { S().full = full; }

}  // namespace engine
