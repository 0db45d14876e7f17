#pragma once
// AssetReference: names one loadable asset of the asset store by its identifier (GUID text);
// ComponentReference<T> is one whose asset is a scene object carrying a T.
#include <string>

namespace game {

struct AssetReference {
    std::string AssetGUID;
    AssetReference() = default;
    explicit AssetReference(std::string guid) : AssetGUID(std::move(guid)) {}
    bool IsEmpty() const { return AssetGUID.empty(); }
    bool operator==(const AssetReference&) const = default;
};

template <typename TComponent>
struct ComponentReference : AssetReference {
    using AssetReference::AssetReference;
};

}  // namespace game
