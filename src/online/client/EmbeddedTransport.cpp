/*
 * Answers API requests inside the process, with no server. Send only queues a request and returns
 * the task of its answer; Poll passes the queue to an Api over a local store, which is opened when
 * the first request is handled.
 */
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "online/client/Transport.h"
#include "online/store/Api.h"

namespace Quillmere {

namespace {

constexpr int kEventsKept = 10000;

std::unique_ptr<Database> OpenDatabase() {
    try {
        return Database::OpenOrReplace(Device().DataPath("online.db"), Store::kSchema);
    } catch (const DatabaseError& error) {
        // The preferences have already warned about the disk.
        Log::Info("[Online] The ranking will last for this run only: {}", error.what());
        // When the file cannot be opened, a database in memory keeps the back end working.
        return std::make_unique<Database>(":memory:", Store::kSchema);
    }
}

class EmbeddedTransport final : public Transport {
public:
    explicit EmbeddedTransport(Json config) : _config(std::move(config)) {}

    Task<ApiResponse> Send(ApiRequest request, double /*timeoutSeconds*/) override {
        return _pending.emplace_back(Pending{std::move(request), {}}).answer.GetTask();
    }

    void Poll() override {
        // The queue is swapped out before the loop, so a request sent while these are answered
        // waits for the next Poll instead of growing the vector being walked.
        for (Pending& pending : std::exchange(_pending, {})) pending.answer.Resolve(Open().Handle(pending.request));
    }

    void Drain() override { Poll(); }
    bool IsWaitingOnNetwork() const override { return false; }

private:
    struct Pending {
        ApiRequest request;
        TaskSource<ApiResponse> answer;
    };

    Api& Open() {
        if (_api) return *_api;
        Store& store = _store.emplace(OpenDatabase(), kEventsKept);
        return _api.emplace(store, Api::Settings{.config = [this] { return _config; }});
    }

    Json _config;
    std::optional<Store> _store;
    // Declared after _store, so it is destroyed before the store it uses.
    std::optional<Api> _api;
    std::vector<Pending> _pending;
};

} // namespace

std::unique_ptr<Transport> MakeEmbeddedTransport(Json config) {
    return std::make_unique<EmbeddedTransport>(std::move(config));
}

} // namespace Quillmere
