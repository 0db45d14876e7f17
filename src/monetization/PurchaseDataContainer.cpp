/*
 * Reads the purchase catalogue from a content file into PurchaseData objects and checks it on the
 * way. Reading goes on after a bad value: a fallback takes its place and the problem is noted in
 * the reader, so one run can report many mistakes. Each entry is built with its contents first and
 * handed to Add last, which links the contents to their parent. Load then throws if anything was
 * noted, so its callers get a catalogue without reported problems, whereas Read returns whatever
 * it could build.
 */
#include "monetization/PurchaseDataContainer.h"

#include "core/utils/ContentReader.h"
#include "economy/TruckCharacteristicType.h"
#include "engine/base/NamedEnum.h"
#include "monetization/BonusPurchase.h"
#include "monetization/BonusResourcePurchase.h"
#include "monetization/FreezeBotsPurchase.h"
#include "monetization/SkinPurchase.h"
#include "monetization/TruckUpgradeBonusPurchase.h"

#include <map>
#include <optional>
#include <set>

namespace game {

namespace {

// A member of E by its name; an unknown name is reported with every member's.
template <typename E>
E ReadName(const ContentNode& node, E fallback) {
    std::string text = node.AsString();
    if (std::optional<E> member = engine::ParseEnum<E>(text)) return *member;
    // Reached only when the name matched no member. The names are joined with commas for the
    // message, and the fallback lets the caller carry on with the remaining fields.
    std::string all;
    for (E member : engine::EnumMembers<E>()) all += (all.empty() ? "" : ", ") + std::string(engine::EnumName(member));
    if (node.IsValid()) node.Problem("expected one of " + all);
    return fallback;
}

// The Opt helpers look a key up only when it is present, so leaving it out is no problem and gives
// the fallback. A key that is present is still checked in full.
bool OptBool(const ContentNode& n, const char* key, bool fallback) { return n.Has(key) ? n.Field(key).AsBool() : fallback; }
double OptDouble(const ContentNode& n, const char* key, double fallback, double min = 0) {
    return n.Has(key) ? n.Field(key).AsDouble(min) : fallback;
}
std::string OptString(const ContentNode& n, const char* key) { return n.Has(key) ? n.Field(key).AsString() : std::string(); }

// Builds one content from its "Kind". Each kind allows its own set of keys, so a key that belongs
// to another kind is refused. A bad field still yields an object with a fallback value; only an
// unknown or empty kind yields null, which Read leaves out.
std::unique_ptr<PurchaseContentData> ReadContent(const ContentNode& node) {
    std::string kind = node.Field("Kind").AsString(false);
    if (kind == "ResourcePurchase" || kind == "BonusResourcePurchase") {
        node.AllowOnly({"Kind", "ResourceType", "Amount"});
        std::unique_ptr<ResourcePurchase> r;
        if (kind == "ResourcePurchase")
            r = std::make_unique<ResourcePurchase>();
        else
            r = std::make_unique<BonusResourcePurchase>();
        // The fallback MONEY is one of the types accepted below, so a misspelt name is reported
        // once and not a second time as a wrong type.
        r->ResourceType = ReadName(node.Field("ResourceType"), GameResourcesType::MONEY);
        if (r->ResourceType != GameResourcesType::MONEY && r->ResourceType != GameResourcesType::GOLD &&
            r->ResourceType != GameResourcesType::ADS_KEY && r->ResourceType != GameResourcesType::EXP)
            node.Field("ResourceType").Problem("a pack grants MONEY, GOLD, ADS_KEY or EXP");
        // A bonus pack pays Amount times the average next upgrade price: a fraction is a real amount there.
        r->Amount = kind == "ResourcePurchase" ? static_cast<double>(node.Field("Amount").AsInt64(1))
                                               : node.Field("Amount").AsDouble(0.01);
        return r;
    }
    if (kind == "SkinPurchase") {
        node.AllowOnly({"Kind", "SkinType"});
        auto s = std::make_unique<SkinPurchase>();
        s->SkinType = ReadName(node.Field("SkinType"), TruckSkinType::DEFAULT);
        return s;
    }
    if (kind == "TruckUpgradeBonusPurchase") {
        node.AllowOnly({"Kind", "TruckCharacteristic", "CalculationMethod", "BonusValue", "MultiplyBonusValueAndPurchaseCount"});
        auto t = std::make_unique<TruckUpgradeBonusPurchase>();
        ContentNode c = node.Field("TruckCharacteristic");
        auto type = ParseTruckCharacteristicType(c.AsString());
        // NONE is a name that parses, so it has to be refused separately. On either failure
        // TruckCharacteristic keeps the value it was constructed with.
        if (!type || *type == TruckCharacteristicType::NONE) {
            if (c.IsValid()) c.Problem("expected a truck characteristic name other than NONE");
        } else {
            t->TruckCharacteristic = *type;
        }
        t->Method = ReadName(node.Field("CalculationMethod"), CalculationMethod::MULTIPLY);
        t->BonusValue = node.Field("BonusValue").AsFloat();
        t->MultiplyBonusValueAndPurchaseCount = OptBool(node, "MultiplyBonusValueAndPurchaseCount", false);
        return t;
    }
    if (kind == "BonusPurchase") {
        node.AllowOnly({"Kind", "Type", "CalculationMethod", "BonusValue", "MultiplyBonusValueAndPurchaseCount"});
        auto b = std::make_unique<BonusPurchase>();
        b->Type = ReadName(node.Field("Type"), BonusType::EXP_MOD);
        // Unlike for TruckUpgradeBonusPurchase, the method and the value may be left out here;
        // they then become MULTIPLY and 0.
        b->Method = node.Has("CalculationMethod") ? ReadName(node.Field("CalculationMethod"), CalculationMethod::MULTIPLY)
                                                  : CalculationMethod::MULTIPLY;
        b->BonusValue = node.Has("BonusValue") ? node.Field("BonusValue").AsFloat() : 0.0f;
        b->MultiplyBonusValueAndPurchaseCount = OptBool(node, "MultiplyBonusValueAndPurchaseCount", false);
        return b;
    }
    if (kind == "FreezeBotsPurchase") {
        node.AllowOnly({"Kind"});
        return std::make_unique<FreezeBotsPurchase>();
    }
    // An empty kind gets no message from here; the list of kinds is reported only for a name that
    // was given but not recognised.
    if (!kind.empty())
        node.Field("Kind").Problem(
            "expected ResourcePurchase, BonusResourcePurchase, SkinPurchase, TruckUpgradeBonusPurchase, BonusPurchase or "
            "FreezeBotsPurchase");
    return nullptr;
}

}  // namespace

const std::vector<PurchaseId>& PurchaseDataContainer::RequiredIds() {
    // Built on the first call and kept, so the returned reference stays valid. Adding an id here
    // makes Read report a problem for a catalogue that lacks it, and Load then throws.
    static const std::vector<PurchaseId> ids = {
        PurchaseId::NO_ADS,
        PurchaseId::ADS_KEY_2,
        PurchaseId::BOOST_SHIELD,
        PurchaseId::BOOST_PARALLEL_COLLECTING,
        PurchaseId::BOOST_TRASH_SELL_BUTTON,
        PurchaseId::BOOST_GOLD,
        PurchaseId::BOOST_MONEY,
        PurchaseId::BOOST_EXP,
        PurchaseId::BOOST_X2_MONEY_INCOME,
        PurchaseId::BOOST_VACUUM_CLEANER,
        PurchaseId::BOOST_FREEZE_BOTS,
        PurchaseId::BOOST_QUICK_SELL_ONE_TIME,
        PurchaseId::BOOST_QUICK_SPAWNER_CLEANING,
        PurchaseId::LOCATION_BONUS_REWARD_DEFAULT,
        PurchaseId::LOCATION_BONUS_REWARD_X2,
        PurchaseId::SKIN_DEFAULT,
        PurchaseId::SKIN_1,
        PurchaseId::SKIN_2,
        PurchaseId::SKIN_3,
    };
    return ids;
}

void PurchaseDataContainer::Add(std::unique_ptr<PurchaseData> data) {
    // The contents keep a pointer to this PurchaseData. It stays good when the vector grows or the
    // container is moved, because only the unique_ptr moves and not the object. Contents must be
    // in place before Add; one appended later would have no parent.
    for (auto& c : data->PurchaseContent) c->Initialize(*data);
    _purchasesData.push_back(std::move(data));
}

PurchaseDataContainer PurchaseDataContainer::Read(ContentReader& reader) {
    PurchaseDataContainer out;
    ContentNode root = reader.Root();
    // A root that is no object ends the reading with an empty catalogue, and the check for
    // required purchases is skipped too.
    if (!root.IsObject()) return out;
    root.AllowOnly({"purchases"});
    std::map<std::string, std::string> skus;  // sku -> path of its first use
    // Holds the ids accepted so far; it serves both the duplicate check and the search for missing
    // required purchases at the end.
    std::set<PurchaseId> ids;
    for (const ContentNode& n : root.Field("purchases").Items(1)) {
        n.AllowOnly({"ID", "Sku", "Title", "Image", "ImageMini", "PriceType", "Price", "RealMoneyPrice", "IsPriceRising",
                     "PriceCoefficient", "HasPurchaseLimit", "OnePurchasePerDay", "HasTimeBetweenPurchase", "TimeBetweenPurchase",
                     "PurchaseLimit", "TimeBeforeWithdraw", "NeedToRestoreInNewSession", "NeedToShowIndicator", "Content"});
        auto d = std::make_unique<PurchaseData>();
        ContentNode idNode = n.Field("ID");
        auto id = PurchaseIdFromName(idNode.AsString());
        // An entry with an unknown, NONE or repeated id keeps ID at NONE. The rest of its fields
        // are still read, so their problems show up in the same run, and the entry is dropped at
        // the end of the loop.
        if (!id || *id == PurchaseId::NONE) {
            if (idNode.IsValid()) idNode.Problem("expected a purchase id name other than NONE");
        } else if (!ids.insert(*id).second) {
            idNode.Problem("purchase " + std::string(ToString(*id)) + " is listed twice");
        } else {
            d->ID = *id;
        }
        ContentNode skuNode = n.Field("Sku");
        d->Sku = skuNode.AsString();
        if (skuNode.IsValid() && d->Sku.empty())
            skuNode.Problem("the store id must not be empty");
        else if (!d->Sku.empty()) {
            // emplace leaves an existing entry alone, so the message for a repeated sku points to
            // the place of its first use. If three entries share one sku, the second and the third
            // both name the first.
            auto [it, fresh] = skus.emplace(d->Sku, skuNode.Path());
            if (!fresh) skuNode.Problem("store id \"" + d->Sku + "\" is used already at " + it->second);
        }
        d->Title = OptString(n, "Title");
        d->Image = OptString(n, "Image");
        d->ImageMini = OptString(n, "ImageMini");
        // PriceType and Price are read without a test for their presence, REAL_MONEY entries
        // included, although those show their RealMoneyPrice text instead.
        d->PriceType = ReadName(n.Field("PriceType"), GameResourcesType::NONE);
        d->Price = n.Field("Price").AsDouble(0);
        d->RealMoneyPrice = OptString(n, "RealMoneyPrice");
        if (d->PriceType == GameResourcesType::REAL_MONEY && d->RealMoneyPrice.empty())
            n.Problem("a REAL_MONEY purchase needs its RealMoneyPrice text");
        // EXP is a proper resource name, so ReadName accepts it; as a price it has to be refused
        // here.
        if (d->PriceType == GameResourcesType::EXP) n.Field("PriceType").Problem("experience is no price");
        d->IsPriceRising = OptBool(n, "IsPriceRising", false);
        d->PriceCoefficient = static_cast<float>(OptDouble(n, "PriceCoefficient", 1.0));
        d->HasPurchaseLimit = OptBool(n, "HasPurchaseLimit", false);
        d->OnePurchasePerDay = OptBool(n, "OnePurchasePerDay", false);
        d->HasTimeBetweenPurchase = OptBool(n, "HasTimeBetweenPurchase", false);
        d->TimeBetweenPurchase = static_cast<float>(OptDouble(n, "TimeBetweenPurchase", 0.0));
        // Without the key the limit is -1, which Purchase treats as unlimited. A limit takes
        // effect only together with HasPurchaseLimit.
        d->PurchaseLimit = n.Has("PurchaseLimit") ? n.Field("PurchaseLimit").AsInt64() : -1;
        // The last argument lowers the minimum from its default 0 to -1, so a file may also write
        // out the -1 that stands for a permanent purchase.
        d->TimeBeforeWithdraw = static_cast<float>(OptDouble(n, "TimeBeforeWithdraw", -1.0, -1.0));
        d->NeedToRestoreInNewSession = OptBool(n, "NeedToRestoreInNewSession", false);
        d->NeedToShowIndicator = OptBool(n, "NeedToShowIndicator", false);
        if (n.Has("Content"))
            for (const ContentNode& c : n.Field("Content").Items())
                if (auto content = ReadContent(c)) d->PurchaseContent.push_back(std::move(content));
        // Add takes ownership, so d must not be used after this. The first entry with a given id
        // is the one kept.
        if (d->ID != PurchaseId::NONE) out.Add(std::move(d));
    }
    // Runs after the loop, when all ids are known. An entry counts as present once its id was
    // accepted, even if other fields of it had problems.
    for (PurchaseId required : RequiredIds())
        if (!ids.count(required))
            reader.Problem("purchases", "no purchase " + std::string(ToString(required)) + " (the game asks for it)");
    return out;
}

PurchaseDataContainer PurchaseDataContainer::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    PurchaseDataContainer c = Read(reader);
    // Must come after Read, which only collects problems. Throwing before the return keeps a
    // partly read catalogue from reaching the caller.
    reader.ThrowIfProblems();
    return c;
}

}  // namespace game
