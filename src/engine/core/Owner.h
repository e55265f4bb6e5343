#pragma once

#include <memory>

namespace Quillmere {

/// Something that subscriptions and tasks can belong to: they end when it does. Scene objects and components are
/// owners; a plain class derives from this to become one.
class Owner {
public:
    /// Expires when the owner ends.
    using Watch = std::weak_ptr<const void>;

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Watch Watched() const;

protected:
    ~Owner() = default;
    /// Ends the owner ahead of its destructor.
    void EndOwnership();

private:
    mutable std::shared_ptr<const void> _token;
    bool _ended = false;
};

} // namespace Quillmere
