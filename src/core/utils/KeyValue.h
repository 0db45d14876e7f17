#pragma once
// KeyValue: an authored pair (the dialog table and other lists of pairs).
namespace game {

template <typename TKey, typename TValue>
struct KeyValue {
    TKey Key{};
    TValue Value{};
};

}  // namespace game
