/*
 * Reads a JSON text into checked values and gathers complaints on the way, so one pass can report
 * many mistakes. The reader owns the parsed document and the problem list; a node is a light view
 * with a pointer to the reader, a pointer into its document and a path for messages. The reader
 * must therefore outlive its nodes and not be moved while they are in use. Reading starts at
 * Root(), goes down through Field() and Items() and ends in a typed accessor. On a null value the
 * scalar accessors stay silent and return a fallback, and ThrowIfProblems() closes the pass.
 */
#include "engine/assets/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <spdlog/fmt/fmt.h>

namespace engine {

namespace {
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) {
        if (!s.empty()) s += '\n';
        s += l;
    }
    return s;
}
// Returns a pointer into the document, not a copy. A key whose value is JSON null is still found,
// so null here means an absent key or a value that is no object.
const nlohmann::json* FindKey(const nlohmann::json* v, std::string_view key) {
    if (v == nullptr || !v->is_object()) return nullptr;
    auto it = v->find(std::string(key));
    return it == v->end() ? nullptr : &*it;
}
}  // namespace

// The base class is initialised before the member, so the lines are joined while `problems` is
// still intact and only then moved away.
ContentError::ContentError(std::vector<std::string> problems)
    : std::runtime_error(JoinLines(problems)), _problems(std::move(problems)) {}

ContentNode::ContentNode(ContentReader& reader, const nlohmann::json* value, std::string path)
    : _reader(&reader), _value(value), _path(std::move(path)) {}

// Text over 40 bytes keeps its first 37 and gains three dots, so the result is never longer than
// 40.
std::string ContentNode::Describe(const nlohmann::json& v) {
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

void ContentNode::Problem(std::string_view text) const { _reader->Problem(_path, text); }

// A null value is refused silently, but a value of another type is reported on each call, so ask
// once per node. AllowOnly() already asks.
bool ContentNode::IsObject() const {
    if (_value == nullptr) return false;
    if (!_value->is_object()) {
        Problem(fmt::format("expected an object, found {}", Describe(*_value)));
        return false;
    }
    return true;
}

// Reports nothing, which makes it the test to use before Field() on an optional key.
bool ContentNode::Has(std::string_view key) const { return FindKey(_value, key) != nullptr; }

// Keys come in the iteration order of nlohmann::json, which sorts them by name.
std::vector<std::string> ContentNode::Keys() const {
    std::vector<std::string> keys;
    if (!_value || !_value->is_object()) return keys;
    for (auto it = _value->begin(); it != _value->end(); ++it)
        if (it.key() != "_doc") keys.push_back(it.key());
    return keys;
}

// On a null or non-object value this returns an empty node without a report; IsObject() and
// AllowOnly() are the calls that name a wrong type.
ContentNode ContentNode::Field(std::string_view key) const {
    std::string path = fmt::format("{}.{}", _path, key);
    if (_value == nullptr || !_value->is_object()) return ContentNode(*_reader, nullptr, std::move(path));
    const nlohmann::json* v = FindKey(_value, key);
    // Reported at the parent's path, while the returned node carries the child's path.
    if (v == nullptr) Problem(fmt::format("missing field \"{}\"", key));
    return ContentNode(*_reader, v, std::move(path));
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    if (!IsObject()) return;
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        const std::string& k = it.key();
        if (k == "_doc") {
            bool ok = it->is_string() ||
                      (it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& e) { return e.is_string(); }));
            // Goes to the reader directly, because the node's own Problem() would name the object
            // instead of its "_doc" entry.
            if (!ok) _reader->Problem(_path + "._doc", "documentation must be a text or a list of texts");
            continue;
        }
        bool known = false;
        for (auto allowed : keys) known = known || allowed == k;
        if (!known) Problem(fmt::format("unknown key \"{}\"", k));
    }
}

// A short list is reported but its entries are still returned, so callers must check the size
// before indexing. The first entry of `$.parts` gets the path `$.parts[0]`.
std::vector<ContentNode> ContentNode::Items(std::size_t minCount) const {
    std::vector<ContentNode> items;
    if (_value == nullptr) return items;
    if (!_value->is_array()) {
        Problem(fmt::format("expected a list, found {}", Describe(*_value)));
        return items;
    }
    if (_value->size() < minCount) Problem(fmt::format("expected at least {} entries, found {}", minCount, _value->size()));
    for (std::size_t i = 0; i < _value->size(); ++i) items.emplace_back(*_reader, &(*_value)[i], fmt::format("{}[{}]", _path, i));
    return items;
}

// The fallback is the value in range nearest zero: 1..10 gives 1, -5..-2 gives -2 and 0..31 gives
// 0. A number out of range is reported and clamped to the nearer bound.
std::int64_t ContentNode::AsInt64(std::int64_t min, std::int64_t max) const {
    if (_value == nullptr) return min > 0 ? min : (max < 0 ? max : 0);
    std::int64_t v = 0;
    // Must come before the is_number_integer() test, which is also true for unsigned values.
    // Converting those to signed unchecked would turn anything above 2^63-1 negative.
    if (_value->is_number_unsigned()) {
        auto u = _value->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Problem(fmt::format("{} is beyond the 64-bit integer range", u));
            return max;
        }
        v = static_cast<std::int64_t>(u);
    } else if (_value->is_number_integer()) {
        v = _value->get<std::int64_t>();
    } else {
        Problem(fmt::format("expected a whole number, found {}", Describe(*_value)));
        return min > 0 ? min : (max < 0 ? max : 0);
    }
    if (v < min || v > max) {
        Problem(fmt::format("{} is outside {}..{}", v, min, max));
        return v < min ? min : max;
    }
    return v;
}

double ContentNode::AsDouble(double min, double max) const {
    if (_value == nullptr) return min > 0 ? min : (max < 0 ? max : 0.0);
    if (!_value->is_number()) {
        Problem(fmt::format("expected a number, found {}", Describe(*_value)));
        return min > 0 ? min : (max < 0 ? max : 0.0);
    }
    double v = _value->get<double>();
    // NaN compares false with both bounds, so finiteness needs a test of its own.
    if (!std::isfinite(v) || v < min || v > max) {
        Problem(fmt::format("{} is outside {}..{}", v, min, max));
        return v < min ? min : max;
    }
    return v;
}

// The range is checked in double before narrowing, so 1e39 is reported and becomes `max` instead
// of overflowing the float.
float ContentNode::AsFloat(float min, float max) const {
    return static_cast<float>(AsDouble(static_cast<double>(min), static_cast<double>(max)));
}

Vec3 ContentNode::AsVec3(float min, float max) const {
    std::vector<ContentNode> items = Items();
    if (items.size() != 3) {
        Problem("expected [x, y, z]");
        return {0, 0, 0};
    }
    // A bad component is reported under its own index and replaced alone; the other two keep their
    // values. Braces evaluate left to right, so problems appear in x, y, z order.
    return {items[0].AsFloat(min, max), items[1].AsFloat(min, max), items[2].AsFloat(min, max)};
}

Color ContentNode::AsColor() const {
    std::vector<ContentNode> items = Items(3);
    if (items.size() != 3 && items.size() != 4) {
        Problem("expected [r, g, b] or [r, g, b, a]");
        return {1, 1, 1, 1};
    }
    return {items[0].AsFloat(0, 1), items[1].AsFloat(0, 1), items[2].AsFloat(0, 1),
            items.size() == 4 ? items[3].AsFloat(0, 1) : 1.0f};
}

bool ContentNode::AsBool() const {
    if (_value == nullptr) return false;
    if (!_value->is_boolean()) {
        Problem(fmt::format("expected true or false, found {}", Describe(*_value)));
        return false;
    }
    return _value->get<bool>();
}

std::string ContentNode::AsString(bool allowEmpty) const {
    if (_value == nullptr) return {};
    if (!_value->is_string()) {
        Problem(fmt::format("expected a text, found {}", Describe(*_value)));
        return {};
    }
    std::string s = _value->get<std::string>();
    if (!allowEmpty && s.empty()) Problem("must not be empty");
    return s;
}

// If the file cannot be opened, `_parsed` stays false and Root() yields a null node.
ContentReader::ContentReader(const std::filesystem::path& file) : _name(file.string()) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Problem("$", "cannot open the file");
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    Parse(ss.str());
}

ContentReader ContentReader::FromText(std::string_view text, std::string name) {
    ContentReader r;
    r._name = std::move(name);
    r.Parse(text);
    return r;
}

void ContentReader::Parse(std::string_view text) {
    try {
        _doc = nlohmann::json::parse(text.begin(), text.end());
        _parsed = true;
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message carries line and column.
        Problem("$", fmt::format("not valid JSON ({})", e.what()));
    }
}

ContentNode ContentReader::Root() { return ContentNode(*this, _parsed ? &_doc : nullptr, "$"); }

// Gives lines such as `a.json: $.speed: expected a number, found true`.
void ContentReader::Problem(const std::string& path, std::string_view text) {
    _problems.push_back(fmt::format("{}: {}: {}", _name, path, text));
}

void ContentReader::ThrowIfProblems() const {
    if (!_problems.empty()) throw ContentError(_problems);
}

}  // namespace engine
