#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "online/store/Protocol.h"
#include "online/store/Store.h"

namespace Quillmere {

/// The back end's calls: checks a request, carries it out on the store and words the answer. It knows nothing of how
/// requests arrive.
class Api {
public:
    struct Settings {
        std::vector<std::string> boards{std::string(Protocol::kGameBoard)};
        /// Gives the remote configuration, a JSON object.
        std::function<Json()> config = [] { return Json::Object(); };
    };

    /// Decides whether a request may go ahead; it gets the player's number, or nothing before sign-in.
    using Gate = std::function<bool(std::optional<std::int64_t> player)>;

    Api(Store& store, Settings settings);

    /// Never throws. A refusal changes nothing.
    ApiResponse Handle(const ApiRequest& request, const Gate& admits = {});
    static ApiResponse Refuse(int status, std::string_view reason);

private:
    struct Call {
        const ApiRequest& request;
        Store::Player player;
        std::string board;
    };
    struct Route;

    Json Dispatch(const ApiRequest& request, const Gate& admits);
    static const Route& FindRoute(const ApiRequest& request, std::string& board);

    Json Health(const Call& call);
    Json AddPlayer(const Call& call);
    Json GetPlayer(const Call& call);
    Json Rename(const Call& call);
    Json GetConfig(const Call& call);
    Json AddScore(const Call& call);
    Json GetTop(const Call& call);
    Json GetOwnEntry(const Call& call);
    Json AddEvents(const Call& call);

    Store& _store;
    Settings _settings;
};

} // namespace Quillmere
