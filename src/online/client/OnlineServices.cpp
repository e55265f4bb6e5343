/*
 * Chooses the back end for the game's online services and installs it. A factory in the options
 * wins; without one, an empty server address selects the embedded store and any other address a
 * client over HTTP. The result is adopted into the current LocalStore, where Online() looks it up,
 * so StartOnlineServices comes before the first use of Online().
 */
#include "online/OnlineServices.h"

#include <array>

#include "engine/core/Local.h"
#include "engine/device/Device.h"
#include "engine/scene/Assets.h"
#include "online/OnlineOptions.h"
#include "online/client/OnlineClient.h"
#include "online/store/Secrets.h"

namespace Quillmere {

namespace {

std::unique_ptr<OnlineServices> MakeEmbedded(const OnlineOptions& options) {
    Json config = options.remoteConfig ? *options.remoteConfig : Assets().ReadJson(Protocol::kShippedConfigPath);
    return std::make_unique<OnlineClient>(MakeEmbeddedTransport(std::move(config)), Device().DataPath("online.token"));
}

std::unique_ptr<OnlineServices> MakeRemote(std::string url) {
    constexpr std::size_t kNameDigits = 16;
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("the server's address must begin with http:// or https://");
    while (url.ends_with('/')) url.pop_back();
    // Each server gets a token file of its own, named by 16 hex digits of the address's hash.
    // Closing slashes are gone by now, so an address with and without them shares one file.
    const std::string tokenFile = fmt::format("server-{}.token", HashOf(url).substr(0, kNameDigits));
    return std::make_unique<OnlineClient>(MakeHttpTransport(url), Device().DataPath(tokenFile));
}

} // namespace

std::string OnlineError::ClassName() const {
    constexpr std::array kNames{"NetworkError", "AuthenticationError", "NotFoundError", "RefusedError",
                                "BadAnswerError"};
    // The kind's value is the index, so the names must keep the order of the enumerators.
    return kNames.at(static_cast<std::size_t>(kind));
}

void StartOnlineServices(const OnlineOptions& options) {
    auto services = options.makeServices
                        ? options.makeServices()
                        : (options.serverUrl.empty() ? MakeEmbedded(options) : MakeRemote(options.serverUrl));
    LocalStore::Current()->Adopt<OnlineServices>(services.release());
}

OnlineServices& Online() {
    return Local<OnlineServices>();
}

} // namespace Quillmere
