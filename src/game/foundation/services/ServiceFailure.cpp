/*
 * Converts a caught exception into plain values, with the class name and the authentication flag
 * taken from online errors.
 */
#include "game/foundation/services/ServiceFailure.h"

#include "online/OnlineServices.h"

namespace Quillmere {

ServiceFailure ServiceFailure::From(const std::exception& error) {
    const auto* online = dynamic_cast<const OnlineError*>(&error);
    if (!online) return {error.what(), "Exception"};
    return {error.what(), online->ClassName(), online->kind == OnlineError::Kind::Authentication};
}

} // namespace Quillmere
