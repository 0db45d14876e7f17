// The authored-field reader of scene and prefab components: lists of records, ranges, and the
// strict reader's wording of every problem.
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Members are built in the order they are declared, so fields and problems must stand before
// reader, which is given the address of the one and reports into the other. A copy would leave its
// reader tied to the first object.
struct Read {
    explicit Read(const char* text) : fields(nlohmann::json::parse(text)), reader(&fields, "doc: Root Thing", {}, problems) {}
    nlohmann::json fields;
    std::vector<std::string> problems;
    FieldReader reader;
};

TEST(FieldReader, ListsOfRecordsReportEachEntryByItsIndexIntoOneList) {
    Read r(R"({"items": [{"a": 1}, 7, {"a": "x", "b": 2}]})");
    std::vector<int> values;
    // Entry 1 is the number 7, so it is reported and left out of the loop, yet the entry after it
    // is still named items[2]. The loop body runs twice: entry 0 gives 1, and entry 2 gives the
    // default -1 because "x" is no whole number.
    for (FieldReader& item : r.reader.Items("items")) {
        values.push_back(item.Int("a", -1));
        // Finish reports the keys that nobody asked for. Just "a" was read, so "b" in the last
        // entry becomes a problem.
        item.Finish();
    }
    r.reader.Finish();
    EXPECT_EQ(values, (std::vector<int>{1, -1}));
    EXPECT_EQ(r.problems, (std::vector<std::string>{"doc: Root Thing.items[1]: expected an object, found 7",
                                                    "doc: Root Thing.items[2].a: expected a whole number, found \"x\"",
                                                    "doc: Root Thing.items[2]: unknown key \"b\""}));
}

TEST(FieldReader, AMissingListIsEmptyAndAnythingElseIsReported) {
    Read r(R"({"items": {"a": 1}})");
    // An absent key is not a problem; a key of the wrong type also gives an empty list but adds
    // one.
    EXPECT_TRUE(r.reader.Items("none").empty());
    EXPECT_TRUE(r.reader.Items("items").empty());
    EXPECT_EQ(r.problems, (std::vector<std::string>{"doc: Root Thing.items: expected a list, found {\"a\":1}"}));
}

TEST(FieldReader, RangesAreOneNumberOrAPair) {
    Read r(R"({"one": 2, "two": [1, 3], "bad": [1, 2, 3]})");
    // A single number fills both ends, so 2 reads as (2, 2). A list of three is refused whole and
    // gives the default, not its first two numbers.
    EXPECT_EQ(r.reader.Range("one", {0, 0}), Vec2(2, 2));
    EXPECT_EQ(r.reader.Range("two", {0, 0}), Vec2(1, 3));
    EXPECT_EQ(r.reader.Range("bad", {5, 6}), Vec2(5, 6));
    EXPECT_EQ(r.reader.Range("none", {5, 6}), Vec2(5, 6));
    EXPECT_EQ(r.problems, (std::vector<std::string>{"doc: Root Thing.bad: expected a number or [min, max], found [1,2,3]"}));
}

TEST(FieldReader, VectorsFarOutsideTheWorldAreReportedAndReadTheirDefault) {
    // The limits themselves are accepted. One bad axis rejects the whole vector, and 1e300 fits a
    // double but not a float.
    Read r(R"({"near": [10000, -10000, 0.5], "far": [0, -1e9, 0], "huge": [1e300, 0, 0]})");
    EXPECT_EQ(r.reader.Vector3("near", {}), Vec3(10000, -10000, 0.5f));
    EXPECT_EQ(r.reader.Vector3("far", {1, 2, 3}), Vec3(1, 2, 3));
    EXPECT_EQ(r.reader.Vector3("huge", {1, 2, 3}), Vec3(1, 2, 3));
    EXPECT_EQ(r.problems,
              (std::vector<std::string>{"doc: Root Thing.far: [0,-1000000000.0,0] is outside -10000..10000 on some axis",
                                        "doc: Root Thing.huge: [1e+300,0,0] is outside -10000..10000 on some axis"}));
}

TEST(FieldReader, ObjectListsResolveEveryReferenceAndNameTheOnesThatDoNot) {
    World world;
    GameObject& a = world.CreateObject("A");
    nlohmann::json fields = nlohmann::json::parse(R"({"list": [{"ref": "A"}, {"ref": "B"}, "A"]})");
    std::vector<std::string> problems;
    FieldReader reader(
        &fields, "doc: Root", [&](const std::string& path) { return path == "A" ? &a : nullptr; }, problems);
    // Entries that fail leave no null behind: three entries give a list of one pointer.
    EXPECT_EQ(reader.Objects("list"), (std::vector<GameObject*>{&a}));
    EXPECT_EQ(problems, (std::vector<std::string>{"doc: Root.list[1]: no object at \"B\" in this document",
                                                  "doc: Root.list[2]: expected {\"ref\": \"<object path>\"}, found \"A\""}));
}

struct ListedMarker : Component {};

TEST(FieldReader, ComponentListsLeaveOutObjectsWithoutTheComponent) {
    World world;
    GameObject& a = world.CreateObject("A");
    ListedMarker& marker = a.AddComponent<ListedMarker>();
    GameObject& b = world.CreateObject("B");
    nlohmann::json fields = nlohmann::json::parse(R"({"parts": [{"ref": "A"}, {"ref": "B"}, {"ref": "C"}]})");
    std::vector<std::string> problems;
    FieldReader reader(
        &fields, "doc: Root", [&](const std::string& path) { return path == "A"   ? &a
                                                                    : path == "B" ? &b
                                                                                  : nullptr; }, problems);
    // Problems do not follow list order here. All references are resolved first, which reports
    // "C", and the search for the component follows, which reports "B" by name and without an
    // index.
    EXPECT_EQ(reader.ComponentRefs<ListedMarker>("parts"), (std::vector<ListedMarker*>{&marker}));
    EXPECT_EQ(problems, (std::vector<std::string>{"doc: Root.parts[2]: no object at \"C\" in this document",
                                                  "doc: Root.parts: the referenced object \"B\" has no such component"}));
}

}  // namespace
