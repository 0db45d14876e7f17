/*
 * Turns the tutorial's content file into the plain tables of TutorData: steps, positions, items,
 * targets and world triggers. Load opens the file and Read walks it section by section through the
 * small helpers above it. Bad content is recorded as a problem on its node and reading goes on, so
 * one pass can report many mistakes. An entry whose id can't be read is dropped, while one with
 * another fault stays in with a default or the value as written.
 */
#include "tutorial/TutorData.h"

#include <fmt/format.h>

namespace game {

namespace {

// Writes to out only on success, so the caller's default survives a bad name. A name whose enum
// value is 0 is refused just like an unknown one, which keeps the empty member out of the content.
// An invalid node returns false without adding a problem here.
template <typename E>
bool ReadEnum(const ContentNode& n, E& out, std::string_view what) {
    std::string name = n.AsString(false);
    if (!n.IsValid()) return false;
    auto v = engine::ParseEnum<E>(name);
    if (!v || static_cast<int>(*v) == 0) {
        n.Problem(fmt::format("\"{}\" is not a {}", name, what));
        return false;
    }
    out = *v;
    return true;
}

// Wants exactly two numbers; any other count gives (0, 0), with a problem added if the node itself
// is valid.
engine::Vec2 ReadVec2(const ContentNode& n) {
    auto items = n.Items(2);
    if (items.size() != 2) {
        if (n.IsValid()) n.Problem("wants [x, y]");
        return {0, 0};
    }
    return {items[0].AsFloat(), items[1].AsFloat()};
}

engine::Vec3 ReadVec3(const ContentNode& n) {
    auto items = n.Items(2);
    // Two numbers are accepted for canvas places and get z = 0: [120, 40] becomes (120, 40, 0).
    // Four numbers are a problem and give the zero vector.
    if (items.size() == 2) return {items[0].AsFloat(), items[1].AsFloat(), 0};
    if (items.size() != 3) {
        if (n.IsValid()) n.Problem("wants [x, y, z] (or [x, y] on the canvas)");
        return {0, 0, 0};
    }
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

bool Bool(const ContentNode& item, std::string_view key, bool fallback) {
    return item.Has(key) ? item.Field(key).AsBool() : fallback;
}

// Expects a request that already holds its defaults. CharacterId is read without a Has test, so it
// is the one required field; the others may be left out.
void ReadRequest(const ContentNode& item, CharacterRequest& r) {
    CharacterId character{};
    if (ReadEnum(item.Field("CharacterId"), character, "character (OldMan, ManWithBeard, Prospector, ...)"))
        r.CharacterId = character;
    if (item.Has("TextKey")) r.TextKey = item.Field("TextKey").AsString(false);
    // Bool assigns even when the key is absent, so the fallbacks in this method override the
    // initial values in CharacterRequest. Keep the two in agreement when a default changes.
    r.CanShowAbovePopUps = Bool(item, "CanShowAbovePopUps", true);
    r.NeedDisplayTimer = Bool(item, "NeedDisplayTimer", false);
    if (item.Has("DisplayTime")) r.DisplayTime = item.Field("DisplayTime").AsFloat(0, 600);
    if (r.NeedDisplayTimer && !item.Has("DisplayTime")) item.Problem("NeedDisplayTimer wants a DisplayTime");
    r.HideByClick = Bool(item, "HideByClick", false);
    r.NeedToShowPointer = Bool(item, "NeedToShowPointer", false);
    if (item.Has("PointerTargetType")) ReadEnum(item.Field("PointerTargetType"), r.PointerTargetType, "UI target type");
    // Tested after the target has been read, so a misspelt target name is reported twice: once as
    // an unknown name and once as missing, because the field is still None.
    if (r.NeedToShowPointer && r.PointerTargetType == UiTutorTargetType::None)
        item.Problem("NeedToShowPointer wants a PointerTargetType");
    if (item.Has("PointerPositionOffset")) r.PointerPositionOffset = ReadVec2(item.Field("PointerPositionOffset"));
    if (item.Has("PointerRotationZ")) r.PointerRotationZ = item.Field("PointerRotationZ").AsFloat(-360, 360);
    r.NeedShowBlackout = Bool(item, "NeedShowBlackout", false);
    r.IsBlackoutRaycastTarget = Bool(item, "IsBlackoutRaycastTarget", true);
    r.HideByBlackoutClick = Bool(item, "HideByBlackoutClick", false);
    r.NeedShowBlackoutMask = Bool(item, "NeedShowBlackoutMask", false);
    if (item.Has("MaskTargetType")) ReadEnum(item.Field("MaskTargetType"), r.MaskTargetType, "UI target type");
    if (r.NeedShowBlackoutMask && r.MaskTargetType == UiTutorTargetType::None)
        item.Problem("NeedShowBlackoutMask wants a MaskTargetType");
    if (item.Has("MaskSize")) r.MaskSize = ReadVec2(item.Field("MaskSize"));
    if (item.Has("MaskType")) ReadEnum(item.Field("MaskType"), r.MaskType, "mask type (Circle, RoundedCorners)");
}

}  // namespace

TutorData TutorData::Read(ContentReader& reader) {
    TutorData data;
    ContentNode root = reader.Root();
    root.AllowOnly({"_doc", "Steps", "Positions", "Items", "Targets", "WorldTriggers"});
    for (const ContentNode& item : root.Field("Steps").Items(1)) {
        // A new step field has to be added both to this list and to ReadRequest.
        item.AllowOnly({"_doc", "TutorStepId", "CharacterId", "TextKey", "CanShowAbovePopUps", "NeedDisplayTimer", "DisplayTime",
                        "HideByClick", "NeedToShowPointer", "PointerTargetType", "PointerPositionOffset", "PointerRotationZ",
                        "NeedShowBlackout", "IsBlackoutRaycastTarget", "HideByBlackoutClick", "NeedShowBlackoutMask",
                        "MaskTargetType", "MaskSize", "MaskType"});
        TutorStepData step;
        ContentNode idNode = item.Field("TutorStepId");
        std::string name = idNode.AsString(false);
        if (!idNode.IsValid()) continue;
        if (!TryParse(name, step.TutorStepId) || step.TutorStepId == TutorStepId::None) {
            idNode.Problem(fmt::format("\"{}\" is not a tutorial step", name));
            continue;
        }
        // The repeated entry is reported but still stored. FindStep returns the first match, so
        // the earlier description is the one in effect.
        if (data.FindStep(step.TutorStepId)) idNode.Problem(fmt::format("{} is described twice", name));
        // The hint's text is the term under the step's name unless the step names another.
        step.Request.TextKey = name;
        // Must follow the default TextKey above, since ReadRequest replaces it only when the entry
        // has a TextKey of its own.
        ReadRequest(item, step.Request);
        data.Steps.push_back(std::move(step));
    }
    for (const ContentNode& item : root.Field("Positions").Items(1)) {
        item.AllowOnly({"_doc", "Id", "Space", "Position", "RotationY"});
        TutorPositionData p;
        if (!ReadEnum(item.Field("Id"), p.Id, "position id")) continue;
        std::string space = item.Field("Space").AsString(false);
        if (space != "World" && space != "Canvas") item.Field("Space").Problem("wants \"World\" or \"Canvas\"");
        // Any other word has been reported just above and counts as world space.
        p.IsCanvas = space == "Canvas";
        p.Position = ReadVec3(item.Field("Position"));
        if (item.Has("RotationY")) p.RotationY = item.Field("RotationY").AsFloat(-360, 360);
        data.Positions.push_back(p);
    }
    for (const ContentNode& item : root.Field("Items").Items(1)) {
        item.AllowOnly({"_doc", "Id", "Kind"});
        TutorItemData i;
        if (!ReadEnum(item.Field("Id"), i.Id, "item id")) continue;
        i.Kind = item.Field("Kind").AsString(false);
        // An unknown kind is reported, yet the item is kept with the text as written.
        if (i.Kind != "SwipeHint" && i.Kind != "Barrels")
            item.Field("Kind").Problem(fmt::format("\"{}\" is not an item kind (SwipeHint, Barrels)", i.Kind));
        data.Items.push_back(i);
    }
    for (const ContentNode& item : root.Field("Targets").Items(1)) {
        item.AllowOnly({"_doc", "Type", "Object"});
        TutorTargetData t;
        if (!ReadEnum(item.Field("Type"), t.Type, "UI target type")) continue;
        t.Object = item.Field("Object").AsString(false);
        data.Targets.push_back(t);
    }
    // The only section that may be left out; the four above are read without asking whether they
    // exist.
    if (root.Has("WorldTriggers"))
        for (const ContentNode& item : root.Field("WorldTriggers").Items()) {
            item.AllowOnly({"_doc", "Id", "Position", "Radius"});
            TutorWorldTriggerData t;
            if (!ReadEnum(item.Field("Id"), t.Id, "world trigger id")) continue;
            t.Position = ReadVec3(item.Field("Position"));
            t.Radius = item.Field("Radius").AsFloat(0.1f, 500);
            data.WorldTriggers.push_back(t);
        }
    return data;
}

// Adds to the caller's list without clearing it and returns the data even when problems were
// found, so the caller has to look at the list before relying on the result.
TutorData TutorData::Load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
    ContentReader reader(assetsDir / FileName);
    TutorData data = Read(reader);
    problems.insert(problems.end(), reader.Problems().begin(), reader.Problems().end());
    return data;
}

// The pointer leads into the Steps vector, so it is good only until that vector changes or is
// destroyed. Null means no entry.
const TutorStepData* TutorData::FindStep(TutorStepId id) const {
    for (auto& s : Steps)
        if (s.TutorStepId == id) return &s;
    return nullptr;
}

const TutorPositionData* TutorData::FindPosition(PositionId id) const {
    for (auto& p : Positions)
        if (p.Id == id) return &p;
    return nullptr;
}

}  // namespace game
