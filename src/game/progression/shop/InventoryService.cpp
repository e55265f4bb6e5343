/*
 * Keeps counted stock and owned ids in memory and stores the two together as one record. The
 * record is read once, when the lasting instance is created. After that, changes reach it only
 * through `Save`, so a caller that adds, grants or consumes must save afterwards.
 */
#include "game/progression/shop/InventoryService.h"

#include "engine/core/Numbers.h"
#include "game/progression/StoredRecord.h"

namespace Quillmere::Shop {

namespace {

constexpr std::string_view kStateKey = "economy_inventory_state";
constexpr int kFormatVersion = 1;

} // namespace

void InventoryService::OnCreate() {
    if (ClaimLastingInstance()) Load();
}

int InventoryService::GetQuantity(std::string_view id) const {
    const auto entry = _qty.find(id);
    return entry == _qty.end() ? 0 : entry->second;
}

void InventoryService::AddConsumable(std::string_view id, int qty) {
    if (id.empty() || qty <= 0) return;
    int& stock = _qty[std::string(id)];
    // At the top of the `int` range the stock stays there, where wrapping would make it negative
    // and break the rule that quantities are positive.
    stock = SaturatingAdd(stock, qty);
}

void InventoryService::GrantOwnership(std::string_view id) {
    if (!id.empty()) _owned.emplace(id);
}

bool InventoryService::TryConsume(std::string_view id, int qty) {
    const auto entry = _qty.find(id);
    // A quantity below 1 is refused here, because subtracting a negative one would add stock.
    if (entry == _qty.end() || qty <= 0 || entry->second < qty) return false;
    entry->second -= qty;
    // A used-up entry is removed: 3 minus 3 leaves no entry, and `GetQuantity` then answers 0.
    if (entry->second == 0) _qty.erase(entry);
    return true;
}

void InventoryService::Load() {
    const Json record = StoredRecord::Load(kStateKey);
    for (const Json& entry : record["q"].GetItems()) {
        const std::string id = entry["id"].AsText().value_or("");
        const int qty = entry["qty"].AsInt().value_or(0);
        // If an id is stored twice, the later quantity replaces the earlier one.
        if (!id.empty() && qty > 0) _qty[id] = qty;
    }
    for (const Json& id : record["o"].GetItems()) GrantOwnership(id.AsText().value_or(""));
}

void InventoryService::Save() {
    Json counted = Json::Array();
    for (const auto& [id, qty] : _qty) counted.Append(Json::Object({{"id", id}, {"qty", qty}}));
    const Json owned = Json::Array(Json::Items(_owned.begin(), _owned.end()));
    StoredRecord::Save(kStateKey, {{"q", counted}, {"o", owned}, {"v", kFormatVersion}});
}

} // namespace Quillmere::Shop
