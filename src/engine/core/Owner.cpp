#include "engine/core/Owner.h"

namespace Quillmere {

Owner::Watch Owner::Watched() const {
    if (!_token && !_ended) _token = std::make_shared<char>();
    return _token;
}

void Owner::EndOwnership() {
    _ended = true;
    _token.reset();
}

} // namespace Quillmere
