/*
 * Keeps 32 layer names and a 32 by 32 bit matrix of which layers interact, either built in or read
 * from JSON. LoadFile hands the whole text to Parse, which fills the names first and then switches
 * off the pairs listed under "ignore", finding each layer through NameToLayer. Collides and
 * CollisionMask both read rows of that one matrix. SetCollides writes both rows of a pair, so the
 * answer does not depend on the order in which two layers are given.
 */
#include "engine/physics/PhysicsLayers.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {
const char* const kBuiltIn[] = {"Default", "Ground", "Environment", "Truck",         "CollectingObject",
                                "Trash",   "Bot",    "Trigger",     "Ignore Raycast"};
}

PhysicsLayers::PhysicsLayers() {
    _matrix.fill(0xFFFFFFFFu);
    for (std::size_t i = 0; i < std::size(kBuiltIn); ++i) _names[i] = kBuiltIn[i];
}

PhysicsLayers PhysicsLayers::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot be opened");
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path.string());
}

PhysicsLayers PhysicsLayers::Parse(std::string_view text, const std::string& origin) {
    using nlohmann::json;
    // Throws on every call, so the code after a failed check can rely on what was checked.
    auto fail = [&](const std::string& where, const std::string& what) {
        throw std::runtime_error(origin + ": " + where + ": " + what);
    };
    json doc;
    try {
        doc = json::parse(text);
    } catch (const std::exception& e) {
        fail("(document)", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) fail("(document)", "expected an object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "layers" && it.key() != "ignore" && it.key() != "_comment") fail(it.key(), "unknown key");
    if (!doc.contains("layers") || !doc["layers"].is_object()) fail("layers", "missing or not an object");

    PhysicsLayers out;
    // The constructor has filled in the built-in names; they are dropped so that only the
    // document's layers are named. The matrix keeps all its bits set, so a pair collides unless
    // "ignore" lists it.
    out._names.fill("");
    for (auto it = doc["layers"].begin(); it != doc["layers"].end(); ++it) {
        int index = -1;
        try {
            std::size_t used = 0;
            index = std::stoi(it.key(), &used);
            // stoi stops at the first character that is not a digit: "3x" gives 3 with one of two
            // characters used, and is refused here. Text without a number throws and leaves index
            // at -1.
            if (used != it.key().size()) index = -1;
        } catch (...) {
        }
        if (index < 0 || index >= kCount) fail("layers/" + it.key(), "layer index must be 0..31");
        if (!it.value().is_string() || it.value().get<std::string>().empty())
            fail("layers/" + it.key(), "name must be a non-empty string");
        std::string name = it.value().get<std::string>();
        if (out.NameToLayer(name) >= 0) fail("layers/" + it.key(), "duplicate name \"" + name + "\"");
        out._names[index] = name;
    }
    if (out._names[0].empty()) fail("layers/0", "layer 0 must be named");
    if (doc.contains("ignore")) {
        if (!doc["ignore"].is_array()) fail("ignore", "expected an array of [layer, layer] name pairs");
        int i = 0;
        for (auto& pair : doc["ignore"]) {
            std::string where = "ignore/" + std::to_string(i++);
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                fail(where, "expected [\"LayerA\", \"LayerB\"]");
            int a = out.NameToLayer(pair[0].get<std::string>());
            int b = out.NameToLayer(pair[1].get<std::string>());
            if (a < 0) fail(where, "unknown layer \"" + pair[0].get<std::string>() + "\"");
            if (b < 0) fail(where, "unknown layer \"" + pair[1].get<std::string>() + "\"");
            out.SetCollides(a, b, false);
        }
    }
    return out;
}

int PhysicsLayers::NameToLayer(std::string_view name) const {
    // Unnamed slots are skipped, so an empty name gives -1 and not the first free slot.
    for (int i = 0; i < kCount; ++i)
        if (!_names[i].empty() && _names[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string empty;
    return layer >= 0 && layer < kCount ? _names[layer] : empty;
}

std::uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0) throw std::out_of_range("Unknown physics layer \"" + std::string(n) + "\"");
        mask |= Bit(l);
    }
    return mask;
}

bool PhysicsLayers::Collides(int a, int b) const {
    // Shifting by 32 or more is undefined, so the range is checked before the shift.
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return (_matrix[a] >> b) & 1u;
}

void PhysicsLayers::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) throw std::out_of_range("Physics layer out of range");
    if (collide) {
        // For layers 1 and 3 this sets bit 3 in row 1 (0x8) and bit 1 in row 3 (0x2).
        _matrix[a] |= 1u << b;
        _matrix[b] |= 1u << a;
    } else {
        _matrix[a] &= ~(1u << b);
        _matrix[b] &= ~(1u << a);
    }
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const { return layer >= 0 && layer < kCount ? _matrix[layer] : 0u; }

}  // namespace engine
