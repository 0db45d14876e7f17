/*
 * Turns the authored upgrade curves into range-checked records and serves them by characteristic.
 * Load runs Read over a file and calls ThrowIfProblems only at the end, so one run can report
 * several mistakes together. Read still returns a result when problems were recorded, so a caller
 * using it directly has to check the reader itself. Lookups scan the records from the front;
 * demanding one curve per characteristic is what keeps them from throwing.
 */
#include "economy/TruckUpgradesData.h"

#include <set>
#include <stdexcept>

#include <spdlog/fmt/fmt.h>

namespace game {

const TruckUpgradeData& TruckUpgradesData::GetDataByType(TruckCharacteristicType type) const {
    for (const auto& d : _upgrades)
        if (d.Type == type) return d;
    throw std::out_of_range(fmt::format("No upgrade data for {}", ToString(type)));
}

TruckUpgradesData TruckUpgradesData::Read(ContentReader& reader) {
    ContentNode root = reader.Root();
    root.AllowOnly({"Upgrades"});
    ContentNode list = root.Field("Upgrades");
    std::vector<TruckUpgradeData> upgrades;
    std::set<TruckCharacteristicType> seen;
    constexpr float Big = 1.0e9f;    // far beyond any sensible price; catches typos like 1e30
    constexpr float Value = 1.0e6f;  // no characteristic comes near a million (speed, hit points, volume...)
    for (const ContentNode& item : list.Items()) {
        item.AllowOnly({"Type", "IconBonus", "ValueBase", "ValueAdd", "ValueCoefficient", "PriceBase", "PriceAdd",
                        "PriceCoefficient", "ShowInUpgradesDialog", "MaxValue"});
        TruckUpgradeData d;
        ContentNode typeNode = item.Field("Type");
        std::string typeName = typeNode.AsString();
        // An invalid or empty Type gets no message here; the record keeps its default type and its
        // other fields are still read and checked.
        if (typeNode.IsValid() && !typeName.empty()) {
            auto type = ParseTruckCharacteristicType(typeName);
            if (!type || *type == TruckCharacteristicType::NONE) {
                typeNode.Problem(fmt::format("\"{}\" is not a truck characteristic", typeName));
            } else {
                d.Type = *type;
                if (!seen.insert(*type).second) typeNode.Problem(fmt::format("{} appears twice", typeName));
            }
        }
        d.IconBonus = item.Field("IconBonus").AsString(false);
        // A truck with no speed, health, storage or collector would be stuck from the first
        // second; the truncated counts need a whole one.
        double least = 0.001;
        // Depends on d.Type, so Type must be read before ValueBase. A parallel count of 0.5 would
        // truncate to 0, hence the minimum of 1, while resistance and collecting time may be 0.
        if (d.Type == TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING || d.Type == TruckCharacteristicType::STORAGE_VOLUME)
            least = 1.0;
        else if (d.Type == TruckCharacteristicType::DAMAGE_RESISTANCE || d.Type == TruckCharacteristicType::COLLECTING_TIME)
            least = 0.0;
        d.ValueBase = static_cast<float>(item.Field("ValueBase").AsDouble(least, Value));
        // May be negative, so a curve can also fall as upgrades are bought.
        d.ValueAdd = item.Field("ValueAdd").AsFloat(-Value, Value);
        d.ValueCoefficient = item.Field("ValueCoefficient").AsFloat(0.0f, 10.0f);
        d.PriceBase = item.Field("PriceBase").AsFloat(0.0f, Big);
        d.PriceAdd = item.Field("PriceAdd").AsFloat(0.0f, Big);
        d.PriceCoefficient = item.Field("PriceCoefficient").AsFloat(0.0f, 10.0f);
        d.ShowInUpgradesDialog = item.Field("ShowInUpgradesDialog").AsBool();
        d.MaxValue = item.Field("MaxValue").AsFloat(0.0f, Value);
        upgrades.push_back(std::move(d));
    }
    // Skipped when the list itself is invalid, as every characteristic would then be reported
    // missing too.
    if (list.IsValid()) {
        for (auto t : AllTruckCharacteristicTypes) {
            if (t != TruckCharacteristicType::NONE && !seen.contains(t))
                list.Problem(fmt::format("no curve for {}", ToString(t)));
        }
    }
    return TruckUpgradesData(std::move(upgrades));
}

TruckUpgradesData TruckUpgradesData::Load(const std::filesystem::path& file) {
    ContentReader reader(file);
    TruckUpgradesData data = Read(reader);
    reader.ThrowIfProblems();
    return data;
}

}  // namespace game
