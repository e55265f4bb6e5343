#pragma once

namespace Quillmere::Shop::ShopBootstrap {

/// Creates the inventory, and the shop with its catalogue, where missing. A shop that exists keeps its own catalogue.
void Ensure();

} // namespace Quillmere::Shop::ShopBootstrap
