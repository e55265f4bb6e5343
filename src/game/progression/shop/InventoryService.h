#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

namespace Quillmere::Shop {

/// What the player got in the shop: counted items and owned ones, by their exact ids. Changes stay in memory until
/// `Save`. An empty id, or a quantity of 0 or less, changes nothing.
class IInventoryService {
public:
    virtual bool IsOwned(std::string_view id) const = 0;
    virtual int GetQuantity(std::string_view id) const = 0;
    virtual void AddConsumable(std::string_view id, int qty) = 0;
    virtual void GrantOwnership(std::string_view id) = 0;
    /// Takes all of the quantity, or nothing.
    virtual bool TryConsume(std::string_view id, int qty) = 0;
    virtual void Save() = 0;

protected:
    ~IInventoryService() = default;
};

/// The inventory, kept in the preferences.
class InventoryService : public Singleton<InventoryService>, public IInventoryService {
public:
    bool IsOwned(std::string_view id) const override { return _owned.contains(id); }
    int GetQuantity(std::string_view id) const override;
    void AddConsumable(std::string_view id, int qty) override;
    void GrantOwnership(std::string_view id) override;
    bool TryConsume(std::string_view id, int qty) override;
    void Save() override;

private:
    void OnCreate() override;
    void Load();

    /// Every quantity is positive.
    std::map<std::string, int, std::less<>> _qty;
    std::set<std::string, std::less<>> _owned;
};

} // namespace Quillmere::Shop
