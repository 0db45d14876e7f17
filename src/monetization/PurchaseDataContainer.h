#pragma once
// PurchaseDataContainer: the purchase catalogue (assets/monetization/purchases.json), read
// strictly: unknown keys, bad values, duplicate or empty store ids (Sku), duplicate purchase ids
// and a missing purchase the game looks up are all problems naming the file and path.
#include "monetization/PurchaseData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ContentReader;
}

namespace game {

using engine::ContentReader;

class PurchaseDataContainer {
public:
    static constexpr const char* FileName = "monetization/purchases.json";
    // Every purchase some part of the game asks for by id.
    static const std::vector<PurchaseId>& RequiredIds();

    PurchaseDataContainer() = default;
    PurchaseDataContainer(PurchaseDataContainer&&) = default;
    PurchaseDataContainer& operator=(PurchaseDataContainer&&) = default;

    // Problems go to the reader; what could be read is returned.
    static PurchaseDataContainer Read(ContentReader& reader);
    // Throws ContentError listing every problem.
    static PurchaseDataContainer Load(const std::filesystem::path& file);

    const std::vector<std::unique_ptr<PurchaseData>>& GetAll() const { return _purchasesData; }
    void Add(std::unique_ptr<PurchaseData> data);

private:
    std::vector<std::unique_ptr<PurchaseData>> _purchasesData;
};

}  // namespace game
