#pragma once
// ChunkedQueue: a FIFO in fixed-size chunks that are recycled, so pushing never moves what is
// queued and, once warm, never allocates — the game thread's write path stays flat.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace game {

template <typename T, std::size_t ChunkSize = 256>
class ChunkedQueue final {
public:
    void PushBack(T item) {
        if (_chunks.empty() || _chunks.back()->size() == ChunkSize) _chunks.push_back(NewChunk());
        _chunks.back()->push_back(std::move(item));
        ++_size;
    }
    bool Empty() const { return _size == 0; }
    std::size_t Size() const { return _size; }

    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& chunk : _chunks)
            for (const T& item : *chunk) f(item);
    }

    // Moves every queued item to `to` (which must be empty); this queue keeps its spare chunks.
    void MoveAllTo(ChunkedQueue& to) {
        std::swap(_chunks, to._chunks);
        std::swap(_size, to._size);
    }
    // Puts every item of `front` ahead of this queue's items; `front` ends empty.
    void PrependAll(ChunkedQueue& front) {
        front._chunks.insert(front._chunks.end(), std::make_move_iterator(_chunks.begin()),
                             std::make_move_iterator(_chunks.end()));
        _chunks = std::move(front._chunks);
        front._chunks.clear();
        _size += front._size;
        front._size = 0;
    }
    // Destroys the items; the emptied chunks become spares of `owner` (may be this queue).
    void ClearInto(ChunkedQueue& owner) {
        for (auto& chunk : _chunks) {
            chunk->clear();
            owner._spares.push_back(std::move(chunk));
        }
        _chunks.clear();
        _size = 0;
    }
    void Clear() { ClearInto(*this); }
    // Destroys the items but keeps the emptied chunks in place, for a later ClearInto.
    void DestroyItems() {
        for (auto& chunk : _chunks) chunk->clear();
        _size = 0;
    }

private:
    using Chunk = std::vector<T>;
    std::unique_ptr<Chunk> NewChunk() {
        if (!_spares.empty()) {
            auto chunk = std::move(_spares.back());
            _spares.pop_back();
            return chunk;
        }
        auto chunk = std::make_unique<Chunk>();
        chunk->reserve(ChunkSize);
        return chunk;
    }

    std::vector<std::unique_ptr<Chunk>> _chunks;
    std::vector<std::unique_ptr<Chunk>> _spares;
    std::size_t _size = 0;
};

}  // namespace game
