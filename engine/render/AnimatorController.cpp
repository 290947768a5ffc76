/*
 * Turns the JSON text of an animator into an AnimatorController whose states, transitions and
 * conditions refer to each other by index, not by name. Load reads the text and hands it to Parse,
 * which runs a ControllerReader over the document; the reader appends straight to the lists of the
 * new controller. Entries are checked one at a time: a bad one is logged and left out or repaired,
 * and the rest still loads. Only text that is missing, is not a JSON object or makes the library
 * throw yields null. The Find methods at the end do the same name lookup on the finished lists.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/AssetText.h"

namespace engine {

using Json = nlohmann::json;

namespace {
constexpr const char* kModule = "Animator";

// Scans from the front, so the first of two equal names wins. The -1 for "not found" is stored or
// tested as it is by the callers below.
template <class List>
int IndexByName(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

// Reads the JSON into a controller, logging what it has to leave out.
struct ControllerReader {
    // Filled in place. Indices handed out while reading are positions in its lists, so entries may
    // only be appended, not removed or reordered, until reading is done.
    AnimatorController& c;

    // Returns void so that a reading method can log and leave in one statement, `return
    // Warn(...)`, which skips the entry before it is appended.
    void Warn(const std::string& what) const { Log::Warning(kModule, Str("Animator '", c.name_, "': ", what)); }

    // A member of the wanted kind, or null (logged when present but wrong).
    const Json* Member(const Json& j, const char* key, Json::value_t kind, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return nullptr;
        // number_float stands for any number here: the library stores `2` as an integer and `2.0`
        // as a float, so an exact type match would refuse "speed": 2.
        const bool ok = kind == Json::value_t::number_float ? it->is_number() : it->type() == kind;
        if (!ok) {
            Warn(Str(where, ": \"", key, "\" has the wrong type"));
            return nullptr;
        }
        // Points into the parsed document, so it is valid only while the root in Parse lives.
        return &*it;
    }
    // The fallback serves both a missing member and one of the wrong type. A "name" of 5 is
    // therefore logged by Member, reads as empty and is then refused by the caller as having no
    // name.
    std::string Text(const Json& j, const char* key, const std::string& where, std::string fallback = {}) const {
        const Json* v = Member(j, key, Json::value_t::string, where);
        return v ? v->get<std::string>() : fallback;
    }
    float Number(const Json& j, const char* key, const std::string& where, float fallback) const {
        const Json* v = Member(j, key, Json::value_t::number_float, where);
        return v ? v->get<float>() : fallback;
    }
    bool Flag(const Json& j, const char* key, const std::string& where, bool fallback) const {
        const Json* v = Member(j, key, Json::value_t::boolean, where);
        return v ? v->get<bool>() : fallback;
    }
    const Json* List(const Json& j, const char* key, const std::string& where) const {
        return Member(j, key, Json::value_t::array, where);
    }

    // The order matters, whatever order the file uses: states look up clips and conditions look up
    // parameters at the moment they are read, so both lists must be complete before the first
    // layer.
    void Read(const Json& root) {
        if (const Json* params = List(root, "parameters", "file"))
            for (const Json& p : *params) Parameter(p);
        if (const Json* clips = List(root, "clips", "file"))
            for (const Json& cl : *clips) Clip(cl);
        if (const Json* layers = List(root, "layers", "file"))
            for (const Json& l : *layers) Layer(l);
    }

    void Parameter(const Json& p) {
        if (!p.is_object()) return Warn("a parameter is not an object");
        AnimatorParameter out;
        out.name = Text(p, "name", "parameter");
        if (out.name.empty()) return Warn("a parameter has no name");
        // A refused parameter is not in the list, so conditions that name it fail later and take
        // their transitions with them.
        if (IndexByName(c.parameters_, out.name) >= 0) return Warn(Str("parameter '", out.name, "' is listed twice"));
        const std::string type = Text(p, "type", "parameter '" + out.name + "'", "trigger");
        if (type == "trigger")
            out.type = AnimatorParameterType::Trigger;
        else if (type == "bool")
            out.type = AnimatorParameterType::Bool;
        else if (type == "int")
            out.type = AnimatorParameterType::Int;
        else if (type == "float")
            out.type = AnimatorParameterType::Float;
        else
            return Warn(Str("parameter '", out.name, "' has the unknown type '", type, "'"));
        // A default that does not fit costs only the default, not the parameter. An int parameter
        // refuses 2.0, a float one accepts 2, and a trigger has no default, so giving one is
        // logged.
        if (auto it = p.find("default"); it != p.end()) {
            if (out.type == AnimatorParameterType::Bool && it->is_boolean())
                out.defaultBool = it->get<bool>();
            else if (out.type == AnimatorParameterType::Int && it->is_number_integer())
                out.defaultInt = it->get<int>();
            else if (out.type == AnimatorParameterType::Float && it->is_number())
                out.defaultFloat = it->get<float>();
            else
                Warn(Str("parameter '", out.name, "': the default does not fit its type"));
        }
        c.parameters_.push_back(std::move(out));
    }

    void Clip(const Json& j) {
        if (!j.is_object()) return Warn("a clip is not an object");
        AnimationClip clip;
        clip.name = Text(j, "name", "clip");
        if (clip.name.empty()) return Warn("a clip has no name");
        if (IndexByName(c.clips_, clip.name) >= 0) return Warn(Str("clip '", clip.name, "' is listed twice"));
        const std::string where = "clip '" + clip.name + "'";
        clip.loop = Flag(j, "loop", where, false);
        // Collects the latest key or event time of the accepted entries, to serve as the length
        // when the file gives none. Keys up to 0.8 and an event at 1.2 make a clip of 1.2 seconds.
        float end = 0;
        if (const Json* curves = List(j, "curves", where))
            for (const Json& cv : *curves) Curve(cv, clip, end);
        if (const Json* events = List(j, "events", where))
            for (const Json& e : *events) Event(e, clip, end);
        clip.length = Number(j, "length", where, end);
        if (clip.length < 0) {
            Warn(Str(where, " has a negative length; taken as 0"));
            clip.length = 0;
        }
        // Needs the final length, and must come before the sort because it changes times. Only
        // events are moved; keys past an explicit shorter length stay where they are.
        for (AnimationEvent& e : clip.events)
            if (e.time > clip.length) {
                Warn(
                    Str(where, ": event '", e.functionName, "' at ", e.time, " s is past the clip's end; moved to it"));
                e.time = clip.length;
            }
        // Stable, so events at the same time keep their file order. With length 1, events at 1.5,
        // 0.2 and 1.2 become 1, 0.2 and 1; after sorting, 0.2 comes first, then the one written as
        // 1.5, then the one written as 1.2.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        c.clips_.push_back(std::move(clip));
    }

    // An early return drops this curve alone; the clip goes on without it and `end` is not
    // touched.
    void Curve(const Json& j, AnimationClip& clip, float& end) {
        const std::string where = "clip '" + clip.name + "'";
        if (!j.is_object()) return Warn(where + ": a curve is not an object");
        AnimationCurveBinding out;
        out.binding.path = Text(j, "path", where);
        const std::string property = Text(j, "property", where);
        if (!AnimationBinding::Parse(property, out.binding))
            return Warn(Str(where, ": unknown property '", property, "'"));
        const std::string mode = Text(j, "interpolation", where, "linear");
        CurveInterpolation interpolation = CurveInterpolation::Linear;
        if (mode == "step")
            interpolation = CurveInterpolation::Step;
        else if (mode == "smooth")
            interpolation = CurveInterpolation::Smooth;
        else if (mode != "linear")
            Warn(Str(where, ": unknown interpolation '", mode, "'; linear used"));
        std::vector<Keyframe> keys;
        if (const Json* list = List(j, "keys", where))
            for (const Json& k : *list) {
                // A malformed key is skipped by itself, and the curve is built from the remaining
                // ones.
                if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                    Warn(Str(where, ": a key of '", property, "' is not [time, value]"));
                    continue;
                }
                keys.push_back({k[0].get<float>(), k[1].get<float>()});
            }
        if (keys.empty()) return Warn(Str(where, ": curve '", property, "' has no keys"));
        out.curve = AnimationCurve(std::move(keys), interpolation);
        // Asks the curve, since `keys` has been moved from by now.
        end = std::max(end, out.curve.lastTime());
        clip.curves.push_back(std::move(out));
    }

    void Event(const Json& j, AnimationClip& clip, float& end) {
        const std::string where = "clip '" + clip.name + "'";
        if (!j.is_object()) return Warn(where + ": an event is not an object");
        AnimationEvent e;
        e.functionName = Text(j, "function", where);
        if (e.functionName.empty()) return Warn(where + ": an event names no function");
        // A negative time is raised to 0 without a message. Times past the end are handled in
        // Clip, once the length is known.
        e.time = std::max(0.f, Number(j, "time", where, 0.f));
        // A wrong "int" is logged but the event is kept with its default parameter, so the
        // function is still called.
        if (auto it = j.find("int"); it != j.end()) {
            if (it->is_number_integer())
                e.intParameter = it->get<int>();
            else
                Warn(Str(where, ": event '", e.functionName, "' has an \"int\" that is not a whole number"));
        }
        end = std::max(end, e.time);
        clip.events.push_back(std::move(e));
    }

    void Layer(const Json& j) {
        if (!j.is_object()) return Warn("a layer is not an object");
        AnimatorLayer layer;
        // Numbered by the layers kept so far: an unnamed first layer is "Layer 0".
        layer.name = Text(j, "name", "layer", Str("Layer ", c.layers_.size()));
        const std::string where = "layer '" + layer.name + "'";
        // Without a "weight" the first layer kept gets 1 and later ones 0, so an upper layer has
        // no weight until the file or a caller gives it some.
        layer.defaultWeight = std::clamp(Number(j, "weight", where, c.layers_.empty() ? 1.f : 0.f), 0.f, 1.f);
        // States come before the default state and the transitions, which are both looked up by
        // name in this list.
        if (const Json* states = List(j, "states", where))
            for (const Json& s : *states) State(s, layer);
        const std::string def = Text(j, "default", where);
        // With states Idle and Run, "Run" gives 1, no default gives 0, and an unknown name gives
        // -1, which is replaced by 0 below.
        layer.defaultState = def.empty() ? 0 : IndexByName(layer.states, def);
        if (layer.defaultState < 0) {
            Warn(Str(where, ": default state '", def, "' does not exist; the first state is used"));
            layer.defaultState = 0;
        }
        // Comes last because the steps above settle on 0 even for a layer without states, where 0
        // would index nothing. -1 marks such a layer.
        if (layer.states.empty()) layer.defaultState = -1;
        if (const Json* transitions = List(j, "transitions", where))
            for (const Json& t : *transitions) Transition(t, layer);
        c.layers_.push_back(std::move(layer));
    }

    void State(const Json& j, AnimatorLayer& layer) {
        const std::string where = "layer '" + layer.name + "'";
        if (!j.is_object()) return Warn(where + ": a state is not an object");
        AnimatorState s;
        s.name = Text(j, "name", where);
        if (s.name.empty()) return Warn(where + ": a state has no name");
        // Transitions find states by name, so a second state of the same name could not be reached
        // by them.
        if (IndexByName(layer.states, s.name) >= 0) return Warn(Str(where, ": state '", s.name, "' is listed twice"));
        const std::string clip = Text(j, "clip", where);
        if (!clip.empty()) {
            // A state with an unknown clip is kept with clip -1, so that transitions from and to
            // it still resolve.
            s.clip = IndexByName(c.clips_, clip);
            if (s.clip < 0) Warn(Str(where, ": state '", s.name, "' plays the unknown clip '", clip, "'"));
        }
        s.speed = Number(j, "speed", where, 1.f);
        // Only the names are stored here; entries that are not strings are skipped without a
        // message.
        if (const Json* list = List(j, "behaviours", where))
            for (const Json& b : *list)
                if (b.is_string()) s.behaviours.push_back(b.get<std::string>());
        layer.states.push_back(std::move(s));
    }

    void Transition(const Json& j, AnimatorLayer& layer) {
        const std::string where = "layer '" + layer.name + "'";
        if (!j.is_object()) return Warn(where + ": a transition is not an object");
        AnimatorTransition t;
        const std::string from = Text(j, "from", where, "any");
        const std::string to = Text(j, "to", where);
        const std::string label = Str(where, ": transition ", from, " -> ", to);
        // "any", also used when "from" is missing, is not looked up and leaves t.from at its
        // default. The other names must exist in this layer.
        if (from != "any" && (t.from = IndexByName(layer.states, from)) < 0)
            return Warn(Str(label, " starts at an unknown state; left out"));
        // A missing "to" reads as empty and ends here too, since State refuses empty names.
        if ((t.to = IndexByName(layer.states, to)) < 0) return Warn(Str(label, " leads to an unknown state; left out"));
        // Presence decides, not the value: an "exitTime" of 0 still counts as an exit time. One of
        // the wrong type does not, and may leave the transition with nothing to wait for.
        if (const Json* exit = Member(j, "exitTime", Json::value_t::number_float, label)) {
            t.hasExitTime = true;
            t.exitTime = std::max(0.f, exit->get<float>());
        }
        t.duration = std::max(0.f, Number(j, "duration", label, 0.f));
        t.offset = std::clamp(Number(j, "offset", label, 0.f), 0.f, 1.f);
        t.canTransitionToSelf = Flag(j, "canTransitionToSelf", label, true);
        if (const Json* conditions = List(j, "conditions", label))
            for (const Json& cj : *conditions) {
                // One bad condition drops the whole transition. Dropping just the condition would
                // let the transition fire in cases the file meant to exclude.
                AnimatorCondition cond;
                if (!Condition(cj, label, cond)) return Warn(Str(label, " is left out"));
                t.conditions.push_back(cond);
            }
        // Without a condition or an exit time it would fire every frame.
        if (t.conditions.empty() && !t.hasExitTime)
            return Warn(Str(label, " has neither conditions nor an exit time; left out"));
        // Appended in file order, which is the order in which transitions are tried.
        layer.transitions.push_back(std::move(t));
    }

    // On false the reason has been logged already; the caller then logs that the transition is
    // left out, and `out` may be half filled.
    bool Condition(const Json& j, const std::string& label, AnimatorCondition& out) {
        if (!j.is_object()) {
            Warn(label + ": a condition is not an object");
            return false;
        }
        const std::string param = Text(j, "parameter", label);
        out.parameter = IndexByName(c.parameters_, param);
        if (out.parameter < 0) {
            Warn(Str(label, ": condition on the unknown parameter '", param, "'"));
            return false;
        }
        const AnimatorParameterType type = c.parameters_[static_cast<std::size_t>(out.parameter)].type;
        const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // The default "if" suits only bool and trigger parameters, so a condition on a number must
        // name its mode.
        const std::string mode = Text(j, "mode", label, "if");
        static const std::pair<const char*, ConditionMode> modes[] = {
            {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
            {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual},
        };
        bool known = false;
        for (const auto& [n, m] : modes)
            if (mode == n) {
                out.mode = m;
                known = true;
            }
        // Bool and trigger take if and ifNot, int takes the four comparisons, float only greater
        // and less. "equals" thus passes for an int and is refused for a float.
        const bool fits = flag ? (out.mode == ConditionMode::If || out.mode == ConditionMode::IfNot)
                               : (out.mode != ConditionMode::If && out.mode != ConditionMode::IfNot &&
                                  (type == AnimatorParameterType::Int || out.mode == ConditionMode::Greater ||
                                   out.mode == ConditionMode::Less));
        // `known` is needed as well: for an unknown word out.mode still holds its default, which
        // might happen to fit.
        if (!known || !fits) {
            Warn(Str(label, ": mode '", mode, "' does not fit parameter '", param, "'"));
            return false;
        }
        // Tested separately because `fits` treats triggers like bools and lets ifNot through.
        if (type == AnimatorParameterType::Trigger && out.mode == ConditionMode::IfNot) {
            Warn(Str(label, ": a trigger can only be tested with 'if'"));
            return false;
        }
        out.threshold = Number(j, "threshold", label, 0.f);
        return true;
    }
};

// The file name without folder and extension becomes the fallback name: "anims/hero.json" gives
// "hero".
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    const auto text = AssetText::Read(path, kModule, "animator");
    if (!text) return nullptr;
    return Parse(*text, std::filesystem::path(path).stem().string());
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& name) {
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value that
    // the next line tests.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error(kModule, Str("Animator '", name, "' is not a JSON object; not loaded"));
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name;
    // A "name" in the file replaces the given one. It is set before reading because the reader's
    // warnings quote it.
    if (auto it = root.find("name"); it != root.end() && it->is_string()) c->name_ = it->get<std::string>();
    try {
        ControllerReader{*c}.Read(root);
    } catch (const Json::exception& e) {
        // The reader checks every type it reads; this is the last guard.
        Log::Error(kModule, Str("Animator '", name, "' could not be read: ", e.what()));
        // The partly filled controller is released here, so callers get a fully read one or null.
        return nullptr;
    }
    return c;
}

int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters_, name); }
int AnimatorController::FindLayer(std::string_view name) const { return IndexByName(layers_, name); }
int AnimatorController::FindClip(std::string_view name) const { return IndexByName(clips_, name); }
// The range check lets a caller pass on a -1 from FindLayer and get -1 back.
int AnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return -1;
    return IndexByName(layers_[static_cast<std::size_t>(layer)].states, name);
}

}  // namespace engine
