/*
 * Builds a controller from a JSON document and looks up clips and states by name. LoadFile reads
 * the whole file and hands it to Parse, with the path as the origin shown in errors. Parse fills
 * the controller in dependency order: parameters and clips first, then states, which may name
 * clips, then transitions, which name states and parameters. The first problem throws, so a
 * returned controller has no dangling clip, state or condition names. The small Reader does the
 * type checks and builds the error messages.
 */
#include "engine/animation/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

// Returns a pointer into clips, so it holds only while that vector is unchanged. Of several clips
// with the same name the first is found; null means there is none.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// Same rules as FindClip. Parse also calls this on the half-built controller to check names,
// discarding the pointer before more states are added.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

AnimatorController AnimatorController::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path.string());
}

namespace {
using nlohmann::json;

// Holds the origin by reference, so it must not outlive the string passed to Parse. `where` is the
// path inside the document, giving messages such as "origin: clips/0/loop: expected true or
// false".
struct Reader {
    const std::string& origin;
    // Being noreturn lets Enum end with this call without returning a value.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(origin + ": " + where + ": " + what);
    }
    // Rejects unknown keys so that a misspelt optional field fails instead of silently taking its
    // default. It also proves that the value is an object before the other readers index it.
    void Keys(const json& o, const std::string& where, std::initializer_list<const char*> allowed) const {
        if (!o.is_object()) Fail(where, "expected an object");
        for (auto it = o.begin(); it != o.end(); ++it)
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; }))
                Fail(where + "/" + it.key(), "unknown key");
    }
    // `required` asks only for the key to be present, so an empty text passes. An explicit null is
    // not a missing key and fails as a wrong type.
    std::string Str(const json& o, const char* key, const std::string& where, bool required, const std::string& def = "") const {
        if (!o.contains(key)) {
            if (required) Fail(where + "/" + key, "missing");
            return def;
        }
        if (!o[key].is_string()) Fail(where + "/" + key, "expected text");
        return o[key].get<std::string>();
    }
    float Num(const json& o, const char* key, const std::string& where, float def) const {
        if (!o.contains(key)) return def;
        if (!o[key].is_number()) Fail(where + "/" + key, "expected a number");
        return o[key].get<float>();
    }
    bool Bool(const json& o, const char* key, const std::string& where, bool def) const {
        if (!o.contains(key)) return def;
        if (!o[key].is_boolean()) Fail(where + "/" + key, "expected true or false");
        return o[key].get<bool>();
    }
    const json& Arr(const json& o, const char* key, const std::string& where) const {
        // Static because a reference is returned; a missing list then reads as an empty one and
        // the callers' loops simply do not run.
        static const json empty = json::array();
        if (!o.contains(key)) return empty;
        if (!o[key].is_array()) Fail(where + "/" + key, "expected an array");
        return o[key];
    }
};

// Turns a name into the enumerator with the same index, so each table must list its names in the
// order of the enum's values. "Trigger" is at index 3 in kTypes and gives
// AnimatorParameterType::Trigger, which is 3. Matching is case-sensitive.
template <typename E, std::size_t N>
E Enum(const Reader& r, const std::string& text, const char* const (&names)[N], const std::string& where) {
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return E(i);
    r.Fail(where, "unknown value \"" + text + "\"");
}
}  // namespace

AnimatorController AnimatorController::Parse(std::string_view text, const std::string& origin) {
    Reader r{origin};
    json doc;
    // Parser errors are rethrown through Fail, so they reach the caller as the same exception type
    // as the other problems and carry the origin.
    try {
        doc = json::parse(text);
    } catch (const std::exception& e) {
        r.Fail("(document)", std::string("not valid JSON: ") + e.what());
    }
    // "_comment" is accepted at this level only and is never read.
    r.Keys(doc, "(document)", {"parameters", "clips", "states", "transitions", "defaultState", "_comment"});
    static const char* const kTypes[] = {"Float", "Int", "Bool", "Trigger"};
    static const char* const kProps[] = {"PositionX", "PositionY", "PositionZ", "RotationX", "RotationY",
                                         "RotationZ", "ScaleX",    "ScaleY",    "ScaleZ",    "Float"};
    static const char* const kModes[] = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
    AnimatorController c;
    // Counts the items of the current list for error paths and restarts for each list.
    int i = 0;
    for (auto& p : r.Arr(doc, "parameters", "")) {
        std::string w = "parameters/" + std::to_string(i++);
        r.Keys(p, w, {"name", "type", "default"});
        // The default must be a number for every type: a Bool parameter takes 0 or 1, and a JSON
        // true is rejected.
        c.parameters.push_back({r.Str(p, "name", w, true),
                                Enum<AnimatorParameterType>(r, r.Str(p, "type", w, true), kTypes, w + "/type"),
                                r.Num(p, "default", w, 0)});
    }
    i = 0;
    for (auto& cj : r.Arr(doc, "clips", "")) {
        std::string w = "clips/" + std::to_string(i++);
        r.Keys(cj, w, {"name", "loop", "length", "curves", "events"});
        AnimationClip clip;
        clip.name = r.Str(cj, "name", w, true);
        clip.loop = r.Bool(cj, "loop", w, false);
        clip.length = r.Num(cj, "length", w, -1);
        int k = 0;
        for (auto& b : r.Arr(cj, "curves", w)) {
            std::string wb = w + "/curves/" + std::to_string(k++);
            r.Keys(b, wb, {"path", "property", "channel", "keys"});
            ClipBinding binding;
            binding.path = r.Str(b, "path", wb, false);
            binding.property = Enum<ClipProperty>(r, r.Str(b, "property", wb, true), kProps, wb + "/property");
            // A channel name is required only for Float curves; transform curves may leave it out,
            // as they are applied through path and property.
            binding.channel = r.Str(b, "channel", wb, binding.property == ClipProperty::Float);
            for (auto& key : r.Arr(b, "keys", wb)) {
                if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                    r.Fail(wb + "/keys", "expected [time, value] pairs");
                binding.curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
            }
            // Only a key earlier than the one before it fails, so equal times are allowed: 0, 0.5,
            // 0.5 passes and 0, 0.5, 0.4 does not. An empty key list passes too.
            if (!std::is_sorted(binding.curve.keys.begin(), binding.curve.keys.end(),
                                [](auto& a, auto& b2) { return a.time < b2.time; }))
                r.Fail(wb + "/keys", "times must rise");
            clip.bindings.push_back(std::move(binding));
        }
        k = 0;
        for (auto& e : r.Arr(cj, "events", w)) {
            std::string we = w + "/events/" + std::to_string(k++);
            r.Keys(e, we, {"time", "function"});
            // Events need no sorting, because the Animator scans the whole list; those falling in
            // the same step and loop fire in list order.
            clip.events.push_back({r.Num(e, "time", we, 0), r.Str(e, "function", we, true)});
        }
        c.clips.push_back(std::move(clip));
    }
    i = 0;
    for (auto& s : r.Arr(doc, "states", "")) {
        std::string w = "states/" + std::to_string(i++);
        r.Keys(s, w, {"name", "clip", "speed", "timeParameter"});
        AnimatorState st{r.Str(s, "name", w, true), r.Str(s, "clip", w, false), r.Num(s, "speed", w, 1),
                         r.Str(s, "timeParameter", w, false)};
        // Works because all clips are read by now. A state without a clip is valid and only waits.
        if (!st.clip.empty() && !c.FindClip(st.clip)) r.Fail(w + "/clip", "no clip \"" + st.clip + "\"");
        c.states.push_back(std::move(st));
    }
    auto hasParam = [&](const std::string& n) {
        return std::any_of(c.parameters.begin(), c.parameters.end(), [&](auto& p) { return p.name == n; });
    };
    i = 0;
    for (auto& t : r.Arr(doc, "transitions", "")) {
        std::string w = "transitions/" + std::to_string(i++);
        r.Keys(t, w, {"from", "to", "conditions", "hasExitTime", "exitTime"});
        AnimatorTransition tr;
        tr.from = r.Str(t, "from", w, true);
        tr.to = r.Str(t, "to", w, true);
        // "Any" is special only as a source; as a target it would need a state of that name.
        if (tr.from != "Any" && !c.FindState(tr.from)) r.Fail(w + "/from", "no state \"" + tr.from + "\"");
        if (!c.FindState(tr.to)) r.Fail(w + "/to", "no state \"" + tr.to + "\"");
        tr.hasExitTime = r.Bool(t, "hasExitTime", w, false);
        // The exit time has no effect unless hasExitTime is set.
        tr.exitTime = r.Num(t, "exitTime", w, 1);
        int k = 0;
        // With neither conditions nor an exit time, a transition is taken on the first Tick that
        // reaches it.
        for (auto& cond : r.Arr(t, "conditions", w)) {
            std::string wc = w + "/conditions/" + std::to_string(k++);
            r.Keys(cond, wc, {"parameter", "mode", "threshold"});
            AnimatorCondition ac{r.Str(cond, "parameter", wc, true),
                                 Enum<ConditionMode>(r, r.Str(cond, "mode", wc, true), kModes, wc + "/mode"),
                                 r.Num(cond, "threshold", wc, 0)};
            if (!hasParam(ac.parameter)) r.Fail(wc + "/parameter", "no parameter \"" + ac.parameter + "\"");
            tr.conditions.push_back(std::move(ac));
        }
        c.transitions.push_back(std::move(tr));
    }
    // Checked last because it needs the finished state list. If it is left empty, the Animator
    // starts with the first state.
    c.defaultState = r.Str(doc, "defaultState", "", false);
    if (!c.defaultState.empty() && !c.FindState(c.defaultState)) r.Fail("defaultState", "no state \"" + c.defaultState + "\"");
    return c;
}

}  // namespace engine
