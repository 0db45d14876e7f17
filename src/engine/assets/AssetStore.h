#pragma once
// AssetStore: the local stand-in for a remote asset store. A catalogue (assets/catalog.json) lists
// assets by identifier (GUID text) with their labels; downloading a label's dependencies reports
// status and percent, assets and scenes load asynchronously and complete on the main thread in
// the loop, and handles are released. A missing or broken asset gives a failed handle and a logged
// reason, never an exception.
//
// catalog.json:
//   { "assets": [ { "id": "<guid text>", "kind": "prefab" | "scene" | "atlas" | "data",
//                   "file": "<path under the assets folder>", "labels": ["Dialog", ...],
//                   "address": "<scene address, scenes only>" } ] }
//
// Simulated latency (SetLatency): a label's first download takes latency × its asset count, every
// load takes the latency; with no latency a download finishes inside the call and a load at the
// next tick.
#include "engine/base/Event.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class World;

enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

enum class AssetKind { Prefab = 0, Scene = 1, SpriteAtlas = 2, Data = 3 };

struct CatalogEntry {
    std::string id;
    AssetKind kind = AssetKind::Data;
    std::filesystem::path file;  // relative to the assets folder
    std::vector<std::string> labels;
    std::string address;  // scenes: the address the scene manager knows it by
};

// The content of one loaded asset: its parsed JSON document.
struct LoadedAsset {
    const CatalogEntry* entry = nullptr;
    nlohmann::json document;
    std::string Name() const { return entry ? entry->file.string() : std::string("<asset>"); }
};

class AssetStore;

// A reference to one asynchronous operation of the store. Copies refer to the same operation; an
// empty or released handle reports None and no result. The store outlives its handles.
class AssetHandle {
public:
    AssetHandle() = default;
    bool IsValid() const;
    bool IsDone() const { return Status() != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const;
    float PercentComplete() const;
    std::string Error() const;
    // The loaded asset (asset loads that succeeded), else nullptr.
    const LoadedAsset* Result() const;
    // Runs on the main thread when the operation ends (at once when it has ended already).
    void Completed(std::function<void(const AssetHandle&)> callback) const;
    // Frees the operation (and the asset content once no handle uses it).
    void Release();
    std::uint64_t Id() const { return _id; }
    bool operator==(const AssetHandle& o) const { return _store == o._store && _id == o._id; }

private:
    friend class AssetStore;
    AssetHandle(AssetStore* store, std::uint64_t id) : _store(store), _id(id) {}
    AssetStore* _store = nullptr;
    std::uint64_t _id = 0;
};

class AssetStore {
public:
    explicit AssetStore(std::filesystem::path assetsDir);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Reads catalog.json; each problem is appended ("catalog.json: ...") and logged. Returns true
    // when there were none. Entries with problems are left out.
    bool LoadCatalog(std::vector<std::string>* problems = nullptr);
    // Adds one entry by hand (tests, tools).
    void AddEntry(CatalogEntry entry);

    void SetLatency(int milliseconds) { _latencySeconds = milliseconds > 0 ? milliseconds / 1000.0 : 0.0; }
    double LatencySeconds() const { return _latencySeconds; }

    // Plugs the store into the world's loop (advanced by real time in the Update phase) and gives
    // it the scene manager for scene loads.
    void Attach(World& world);
    void Detach();
    // Advances operations by real seconds and runs completion callbacks.
    void Tick(double seconds);

    AssetHandle DownloadDependenciesAsync(const std::string& label);
    AssetHandle LoadAssetAsync(const std::string& id);
    // Loads the scene (by address or id) in place of all loaded scenes; the handle succeeds once the
    // scene has been built.
    AssetHandle LoadSceneAsync(const std::string& addressOrId);

    const CatalogEntry* Find(const std::string& id) const;
    const CatalogEntry* FindScene(const std::string& addressOrId) const;
    std::vector<const CatalogEntry*> EntriesWithLabel(const std::string& label) const;
    const std::vector<std::unique_ptr<CatalogEntry>>& Entries() const { return _entries; }
    const std::filesystem::path& AssetsDir() const { return _assetsDir; }

    // Reads and parses an entry's file at once; false with the reason on failure.
    bool ReadAsset(const CatalogEntry& entry, nlohmann::json& out, std::string& error) const;

    std::size_t LiveOperationCount() const { return _operations.size(); }
    std::size_t LoadedAssetCount() const { return _cache.size(); }

private:
    friend class AssetHandle;
    enum class OpKind { Download, Load, Scene };
    struct Operation {
        OpKind kind = OpKind::Load;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        std::string key;  // label, id or address
        double elapsed = 0;
        double duration = 0;
        bool started = false;  // scene loads: asked the scene manager
        std::string error;
        const LoadedAsset* result = nullptr;
        std::vector<std::function<void(const AssetHandle&)>> callbacks;
    };
    struct CacheItem {
        std::unique_ptr<LoadedAsset> asset;
        int users = 0;
    };

    Operation* Op(std::uint64_t id);
    const Operation* Op(std::uint64_t id) const;
    AssetHandle NewOperation(Operation op);
    void Finish(std::uint64_t id, AsyncOperationStatus status, std::string error);
    void FinishLoad(std::uint64_t id);
    void RunCallbacks(std::uint64_t id);
    void Release(std::uint64_t id);
    std::string CheckLabel(const std::string& label) const;

    std::filesystem::path _assetsDir;
    std::vector<std::unique_ptr<CatalogEntry>> _entries;
    std::unordered_map<std::string, CatalogEntry*> _byId;
    double _latencySeconds = 0;
    std::map<std::uint64_t, Operation> _operations;
    std::uint64_t _nextId = 1;
    std::unordered_map<std::string, CacheItem> _cache;
    std::vector<std::string> _downloadedLabels;
    World* _world = nullptr;
    EventToken _hook = 0;
    ScopedConnection _worldDestroying;
};

}  // namespace engine
