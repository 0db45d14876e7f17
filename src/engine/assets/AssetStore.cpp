/*
 * Keeps the catalogue of assets and runs downloads, loads and scene loads as timed operations that
 * callers follow through handles. Each request creates an Operation under a new id; Tick, hooked
 * to the attached world's Update, adds elapsed time and completes operations whose simulated
 * latency has passed. Finish sets the final status and then runs the callbacks. Loaded documents
 * sit in a cache counted by operation, so they live until the last handle's operation is released.
 * Callbacks may start or release operations, so code that continues after them works by id, not by
 * pointer.
 */
#include "engine/assets/AssetStore.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

// ---- handle ----

bool AssetHandle::IsValid() const { return Store() && Store()->Op(_id); }

// None means still running, but also released or unknown; IsValid tells these apart.
AsyncOperationStatus AssetHandle::Status() const {
    const auto* op = Store() ? Store()->Op(_id) : nullptr;
    return op ? op->status : AsyncOperationStatus::None;
}

// Finished operations report 1, failed ones included. While one runs, 0.5 s of a 2 s duration
// gives 0.25. A scene can show 1 before it is done, because the scene manager's own loading is not
// counted in the duration.
float AssetHandle::PercentComplete() const {
    const auto* op = Store() ? Store()->Op(_id) : nullptr;
    if (!op) return 0.0f;
    if (op->status != AsyncOperationStatus::None) return 1.0f;
    if (op->duration <= 0) return 0.0f;
    return static_cast<float>(std::clamp(op->elapsed / op->duration, 0.0, 1.0));
}

std::string AssetHandle::Error() const {
    const auto* op = Store() ? Store()->Op(_id) : nullptr;
    return op ? op->error : std::string();
}

// Only asset loads set a result, so downloads and scenes give null even after success. The pointer
// belongs to the cache and ends with the last release of that asset.
const LoadedAsset* AssetHandle::Result() const {
    const auto* op = Store() ? Store()->Op(_id) : nullptr;
    return op && op->status == AsyncOperationStatus::Succeeded ? op->result : nullptr;
}

// Runs the callback within this call if the operation is already final, otherwise keeps it for
// Finish. On a released operation the callback is dropped.
void AssetHandle::Completed(std::function<void(const AssetHandle&)> callback) const {
    if (!callback) return;
    auto* op = Store() ? Store()->Op(_id) : nullptr;
    if (!op) return;
    if (op->status != AsyncOperationStatus::None) {
        // The callback gets a copy, so it can release or overwrite the handle it was registered
        // on.
        AssetHandle self = *this;
        World::Guard("AssetHandle.Completed", [&] { callback(self); });
        return;
    }
    op->callbacks.push_back(std::move(callback));
}

// Copies of a handle share one operation, so releasing one makes the others invalid too. The
// fields are cleared so that a second call does nothing.
void AssetHandle::Release() {
    if (AssetStore* store = Store()) store->Release(_id);
    _store = nullptr;
    _storeAlive.reset();
    _id = 0;
}

// ---- store ----

AssetStore::AssetStore(std::filesystem::path assetsDir) : _assetsDir(std::move(assetsDir)) {}

AssetStore::~AssetStore() { Detach(); }

// Goes on after a bad entry so that one run lists the problems of the whole catalogue. Faulty
// entries are left out and good ones are added, even when the result is false.
bool AssetStore::LoadCatalog(std::vector<std::string>* problems) {
    std::vector<std::string> local;
    auto problem = [&](const std::string& text) {
        local.push_back("catalog.json: " + text);
        Log::Error("[AssetStore] catalog.json: {}", text);
    };
    nlohmann::json doc;
    std::string error;
    // A stand-alone entry for the catalogue file itself, so that it is read and reported like an
    // ordinary asset.
    CatalogEntry self{"catalog", AssetKind::Data, "catalog.json", {}, {}};
    if (!ReadAsset(self, doc, error)) {
        problem(error);
    } else if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
        problem("expected an object with an \"assets\" list");
    } else {
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "assets" && it.key() != "_doc") problem("unknown key \"" + it.key() + "\"");
        std::size_t i = 0;
        for (const auto& a : doc["assets"]) {
            std::string where = "assets[" + std::to_string(i++) + "]";
            if (!a.is_object()) {
                problem(where + ": expected an object");
                continue;
            }
            // Cleared by any fault, while the remaining fields are still checked, so one entry can
            // report several problems.
            bool ok = true;
            for (auto it = a.begin(); it != a.end(); ++it)
                if (it.key() != "id" && it.key() != "kind" && it.key() != "file" && it.key() != "labels" &&
                    it.key() != "address" && it.key() != "_doc") {
                    problem(where + ": unknown key \"" + it.key() + "\"");
                    ok = false;
                }
            // A missing optional field gives an empty text without complaint, but a field that is
            // present must not be empty, even an optional one.
            auto text = [&](const char* key, bool required) -> std::string {
                if (!a.contains(key)) {
                    if (required) {
                        problem(where + ": missing field \"" + key + "\"");
                        ok = false;
                    }
                    return {};
                }
                if (!a[key].is_string() || a[key].get<std::string>().empty()) {
                    problem(where + "." + key + ": expected a non-empty text");
                    ok = false;
                    return {};
                }
                return a[key].get<std::string>();
            };
            CatalogEntry e;
            e.id = text("id", true);
            std::string kind = text("kind", true);
            e.file = text("file", true);
            e.address = text("address", false);
            if (kind == "prefab")
                e.kind = AssetKind::Prefab;
            else if (kind == "scene")
                e.kind = AssetKind::Scene;
            else if (kind == "atlas")
                e.kind = AssetKind::SpriteAtlas;
            else if (kind == "data")
                e.kind = AssetKind::Data;
            else if (!kind.empty()) {
                problem(where + ".kind: \"" + kind + "\" is not one of prefab, scene, atlas, data");
                ok = false;
            }
            if (a.contains("labels")) {
                if (!a["labels"].is_array()) {
                    problem(where + ".labels: expected a list of texts");
                    ok = false;
                } else {
                    for (const auto& l : a["labels"]) {
                        if (l.is_string())
                            e.labels.push_back(l.get<std::string>());
                        else {
                            problem(where + ".labels: expected a list of texts");
                            ok = false;
                        }
                    }
                }
            }
            // The first entry with an id wins. Adding the second would redirect _byId while both
            // stayed in the list.
            if (ok && _byId.count(e.id)) {
                problem(where + ".id: \"" + e.id + "\" is listed twice");
                ok = false;
            }
            // Scenes are loaded by address, so one without an address is reached under its id.
            if (ok && e.kind == AssetKind::Scene && e.address.empty()) e.address = e.id;
            if (ok) AddEntry(std::move(e));
        }
    }
    // Judged on this call's own problems, so the caller's list may already hold others, or be
    // null.
    bool clean = local.empty();
    if (problems) problems->insert(problems->end(), local.begin(), local.end());
    return clean;
}

// Each entry has its own heap allocation, so the pointers in _byId and in loaded assets stay valid
// while _entries grows. There is no duplicate check here: a later entry takes over the id in
// _byId.
void AssetStore::AddEntry(CatalogEntry entry) {
    auto e = std::make_unique<CatalogEntry>(std::move(entry));
    _byId[e->id] = e.get();
    _entries.push_back(std::move(e));
}

// Detaching first leaves only one hook, so time is not counted twice. Unscaled time keeps loads
// moving whatever the game's time scale is.
void AssetStore::Attach(World& world) {
    Detach();
    _world = &world;
    _hook = world.AddHook(LoopPhase::Update, [this] { Tick(_world->GetTime().unscaledDeltaTime); });
    // The store may outlive the world (the composition root is destroyed after it).
    _worldDestroying = world.Destroying.Connect([this] {
        _world = nullptr;
        _hook = 0;
    });
}

// May be called when nothing is attached. If the world went first, its Destroying handler has
// already cleared _world, so no hook is removed from a dead world.
void AssetStore::Detach() {
    if (_world && _hook) _world->RemoveHook(_hook);
    _worldDestroying.Disconnect();
    _world = nullptr;
    _hook = 0;
}

const CatalogEntry* AssetStore::Find(const std::string& id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

// Matches address or id in catalogue order, so an earlier entry's id beats a later entry's
// address.
const CatalogEntry* AssetStore::FindScene(const std::string& addressOrId) const {
    for (const auto& e : _entries)
        if (e->kind == AssetKind::Scene && (e->address == addressOrId || e->id == addressOrId)) return e.get();
    return nullptr;
}

std::vector<const CatalogEntry*> AssetStore::EntriesWithLabel(const std::string& label) const {
    std::vector<const CatalogEntry*> out;
    for (const auto& e : _entries)
        if (std::find(e->labels.begin(), e->labels.end(), label) != e->labels.end()) out.push_back(e.get());
    return out;
}

// Reads the file from disk on each call; caching is left to FinishLoad. On failure `out` is
// untouched and `error` names the file.
bool AssetStore::ReadAsset(const CatalogEntry& entry, nlohmann::json& out, std::string& error) const {
    std::filesystem::path path = _assetsDir / entry.file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = entry.file.string() + ": file not found in " + _assetsDir.string();
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        out = nlohmann::json::parse(ss.str());
    } catch (const std::exception& ex) {
        error = entry.file.string() + ": not valid JSON (" + ex.what() + ")";
        return false;
    }
    return true;
}

// Null once the operation is released. Look it up again after running callbacks, since one of them
// may have released it.
AssetStore::Operation* AssetStore::Op(std::uint64_t id) {
    auto it = _operations.find(id);
    return it == _operations.end() ? nullptr : &it->second;
}
const AssetStore::Operation* AssetStore::Op(std::uint64_t id) const {
    auto it = _operations.find(id);
    return it == _operations.end() ? nullptr : &it->second;
}

AssetHandle AssetStore::NewOperation(Operation op) {
    // Ids only count up and are not reused, so an old handle cannot reach a newer operation.
    std::uint64_t id = _nextId++;
    _operations.emplace(id, std::move(op));
    return AssetHandle(this, _alive, id);
}

// Reads and parses every asset with the label, keeps none of them, and returns the first error, or
// an empty text when all are readable. A label that no asset carries is an error.
std::string AssetStore::CheckLabel(const std::string& label) const {
    auto entries = EntriesWithLabel(label);
    if (entries.empty()) return "no asset carries the label \"" + label + "\"";
    for (const CatalogEntry* e : entries) {
        nlohmann::json doc;
        std::string error;
        if (!ReadAsset(*e, doc, error)) return error;
    }
    return {};
}

AssetHandle AssetStore::DownloadDependenciesAsync(const std::string& label) {
    Operation op;
    op.kind = OpKind::Download;
    op.key = label;
    bool cached = std::find(_downloadedLabels.begin(), _downloadedLabels.end(), label) != _downloadedLabels.end();
    // Latency is charged per asset: three assets at 0.5 s take 1.5 s. A label downloaded before
    // costs no time.
    op.duration = cached ? 0 : _latencySeconds * static_cast<double>(EntriesWithLabel(label).size());
    AssetHandle h = NewOperation(std::move(op));
    // Also taken for a label without assets, whose duration is 0; CheckLabel then makes it fail.
    // No callback can be registered yet, so Completed will call back at once on the returned
    // handle.
    if (Op(h._id)->duration <= 0) {
        // Everything is on disk already: the status is final at once.
        std::string error = CheckLabel(label);
        if (error.empty()) {
            if (!cached) _downloadedLabels.push_back(label);
            Finish(h._id, AsyncOperationStatus::Succeeded, {});
        } else {
            Finish(h._id, AsyncOperationStatus::Failed, error);
        }
    }
    return h;
}

// Does not check the id here. Even with no latency the operation ends in a later Tick, where an
// unknown id makes it fail.
AssetHandle AssetStore::LoadAssetAsync(const std::string& id) {
    Operation op;
    op.kind = OpKind::Load;
    op.key = id;
    op.duration = _latencySeconds;
    return NewOperation(std::move(op));
}

AssetHandle AssetStore::LoadSceneAsync(const std::string& addressOrId) {
    Operation op;
    op.kind = OpKind::Scene;
    op.key = addressOrId;
    op.duration = _latencySeconds;
    return NewOperation(std::move(op));
}

// Loads of the same asset share one cached document. Two loads read the file once and leave users
// at 2; the first release brings it to 1 and the second drops the document.
void AssetStore::FinishLoad(std::uint64_t id) {
    Operation& op = *Op(id);
    const CatalogEntry* entry = Find(op.key);
    if (!entry) {
        Finish(id, AsyncOperationStatus::Failed, "no asset with id \"" + op.key + "\" in the catalogue");
        return;
    }
    auto it = _cache.find(entry->id);
    if (it == _cache.end()) {
        auto asset = std::make_unique<LoadedAsset>();
        asset->entry = entry;
        std::string error;
        if (!ReadAsset(*entry, asset->document, error)) {
            // Nothing is cached on failure, so a later load tries the file again.
            Finish(id, AsyncOperationStatus::Failed, error);
            return;
        }
        it = _cache.emplace(entry->id, CacheItem{std::move(asset), 0}).first;
    }
    // The user is counted and the result set before Finish, because its callbacks may read the
    // result or release the operation straight away.
    it->second.users++;
    Op(id)->result = it->second.asset.get();
    Finish(id, AsyncOperationStatus::Succeeded, {});
}

void AssetStore::Finish(std::uint64_t id, AsyncOperationStatus status, std::string error) {
    Operation* op = Op(id);
    // Only the first final status counts. This also covers a scene that finishes loading after its
    // operation was released.
    if (!op || op->status != AsyncOperationStatus::None) return;
    op->status = status;
    op->error = std::move(error);
    if (status == AsyncOperationStatus::Failed)
        Log::Error("[AssetStore] {} of \"{}\" failed: {}",
                   op->kind == OpKind::Download ? "Download" : (op->kind == OpKind::Scene ? "Scene load" : "Load"), op->key,
                   op->error);
    RunCallbacks(id);
}

void AssetStore::RunCallbacks(std::uint64_t id) {
    Operation* op = Op(id);
    if (!op) return;
    // Moved out first, because a callback may release the operation and destroy its list. Nothing
    // below touches op again.
    auto callbacks = std::move(op->callbacks);
    op->callbacks.clear();
    AssetHandle h(this, _alive, id);
    for (auto& cb : callbacks) World::Guard("AssetHandle.Completed", [&] { cb(h); });
}

void AssetStore::Tick(double seconds) {
    // Ids are collected first because callbacks may add or remove operations during the loop.
    // Those added now wait for the next Tick, and scenes already started are left out so they are
    // not loaded twice.
    std::vector<std::uint64_t> ids;
    for (auto& [id, op] : _operations)
        if (op.status == AsyncOperationStatus::None && !op.started) ids.push_back(id);
    for (std::uint64_t id : ids) {
        Operation* op = Op(id);
        if (!op) continue;  // released by a callback
        op->elapsed += seconds;
        // The margin absorbs rounding in the summed time: ten steps of 0.1 add up to slightly less
        // than 1.0 but still complete a 1 s duration.
        if (op->elapsed + 1e-9 < op->duration) continue;
        switch (op->kind) {
            case OpKind::Download: {
                std::string error = CheckLabel(op->key);
                if (error.empty()) {
                    // Another download of the same label may have finished while this one waited.
                    if (std::find(_downloadedLabels.begin(), _downloadedLabels.end(), op->key) == _downloadedLabels.end())
                        _downloadedLabels.push_back(op->key);
                    Finish(id, AsyncOperationStatus::Succeeded, {});
                } else {
                    Finish(id, AsyncOperationStatus::Failed, error);
                }
                break;
            }
            case OpKind::Load:
                FinishLoad(id);
                break;
            case OpKind::Scene: {
                const CatalogEntry* entry = FindScene(op->key);
                // A scene missing from the catalogue is still tried under the requested name, so
                // being registered with the world is enough.
                std::string address = entry ? entry->address : op->key;
                if (!_world) {
                    Finish(id, AsyncOperationStatus::Failed, "the store is not attached to a world");
                } else if (!_world->Scenes().Has(address)) {
                    Finish(id, AsyncOperationStatus::Failed, "no scene registered at \"" + address + "\"");
                } else {
                    // Keeps later Ticks from picking the operation up while the scene manager
                    // works. The callback captures the id, not op, because the operation may be
                    // gone by then.
                    op->started = true;
                    _world->Scenes().LoadSceneAsync(address,
                                                    [this, id](Scene&) { Finish(id, AsyncOperationStatus::Succeeded, {}); });
                }
                break;
            }
        }
    }
}

// Releasing an unfinished operation drops its callbacks without calling them. A scene load already
// handed to the scene manager is not cancelled.
void AssetStore::Release(std::uint64_t id) {
    Operation* op = Op(id);
    if (!op) return;
    if (op->result) {
        // The id is read through the result before the cache item goes, since erasing it destroys
        // the LoadedAsset that the result points to.
        auto it = _cache.find(op->result->entry->id);
        if (it != _cache.end() && --it->second.users <= 0) _cache.erase(it);
    }
    _operations.erase(id);
}

}  // namespace engine
