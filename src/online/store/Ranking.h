#pragma once

#include <cstdint>
#include <vector>

namespace Quillmere {

/// The order of one board, held in memory so that a rank is found without counting rows.
class Ranking {
public:
    struct Place {
        std::int64_t score = 0;
        /// Among equal scores, the lower one came first.
        std::int64_t arrival = 0;

        bool operator<(const Place& other) const {
            return score != other.score ? score > other.score : arrival < other.arrival;
        }
    };

    void Insert(Place place);
    /// The place must be there.
    void Erase(Place place);
    /// How many places come before this one.
    int RankOf(Place place) const;

private:
    using Block = std::vector<Place>;

    /// The block where a place is, or belongs.
    std::size_t BlockOf(Place place) const;

    std::vector<Block> _blocks; // in order, none empty
};

} // namespace Quillmere
