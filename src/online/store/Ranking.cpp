/*
 * Keeps a board's places sorted in a list of sorted blocks, so that an insertion moves entries of
 * one block instead of the whole board. Insert, Erase and RankOf find the block through BlockOf
 * and then search within it. No block may be empty, since BlockOf looks at the last place of each.
 */
#include "online/store/Ranking.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Quillmere {

namespace {

/// About the square root of a very large board, which keeps both a block and the list of blocks short.
constexpr std::ptrdiff_t kHalfBlock = 1024;

} // namespace

void Ranking::Insert(Place place) {
    if (_blocks.empty()) return _blocks.push_back({place});
    const auto block = _blocks.begin() + static_cast<std::ptrdiff_t>(BlockOf(place));
    block->insert(std::lower_bound(block->begin(), block->end(), place), place);
    if (std::ssize(*block) < 2 * kHalfBlock) return;

    // A block that reaches 2048 places is cut into two of 1024.
    Block secondHalf(block->begin() + kHalfBlock, block->end());
    block->resize(kHalfBlock);
    _blocks.insert(block + 1, std::move(secondHalf));
}

void Ranking::Erase(Place place) {
    const auto block = _blocks.begin() + static_cast<std::ptrdiff_t>(BlockOf(place));
    block->erase(std::lower_bound(block->begin(), block->end(), place));
    // An empty block would have no last place for BlockOf to compare with.
    if (block->empty()) _blocks.erase(block);
}

int Ranking::RankOf(Place place) const {
    if (_blocks.empty()) return 0;
    const std::size_t index = BlockOf(place);
    const Block& block = _blocks[index];
    std::ptrdiff_t before = std::lower_bound(block.begin(), block.end(), place) - block.begin();
    // With blocks of 1024 and 1500 places before it, the place at index 10 of the third block has
    // rank 2534; the first place of all has rank 0.
    for (std::size_t i = 0; i < index; ++i) before += std::ssize(_blocks[i]);
    return Saturate<int>(before);
}

std::size_t Ranking::BlockOf(Place place) const {
    // The search leaves out the last block, so a place behind all others still lands there. There
    // must be at least one block.
    const auto liesBefore = [&](const Block& block) { return block.back() < place; };
    return static_cast<std::size_t>(std::partition_point(_blocks.begin(), _blocks.end() - 1, liesBefore) -
                                    _blocks.begin());
}

} // namespace Quillmere
