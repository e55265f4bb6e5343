/*
 * Makes a soft mask of a picture: full on solid pixels, fading with distance from them. Distances
 * are found first along the rows and then across them, which spares comparing each pixel with all
 * the others.
 */
#include "tools/bake/Silhouette.h"

#include <algorithm>

namespace Quillmere::Bake {

namespace {

/// Drop shadows are fainter than this.
constexpr int kLeastSolidAlpha = 140;

/// For each pixel, the distance to the nearest solid one in its row, up to `reach`.
Bitmap RowDistances(const Bitmap& picture, int reach) {
    Bitmap distances = Bitmap::Blank(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0, run = reach; x < picture.width; ++x) {
            // Reads the alpha, so the picture must have four channels.
            run = picture.At(x, y)[3] >= kLeastSolidAlpha ? 0 : std::min(run + 1, reach);
            *distances.At(x, y) = run;
        }
        for (int x = picture.width - 1, run = reach; x >= 0; --x) {
            // The way back adds what lies to the right: for a row solid at both ends, 0 1 2 3 0
            // becomes 0 1 2 1 0.
            run = std::min<int>(run + 1, *distances.At(x, y));
            *distances.At(x, y) = run;
        }
    }
    return distances;
}

float DistanceAt(const Bitmap& rowDistances, int x, int y) {
    int nearestSquared = *rowDistances.At(x, y) * *rowDistances.At(x, y);
    // Rows further off than the best distance so far cannot improve it. From 5 in its own row, a
    // solid pixel 2 up and 1 across brings 25 down to 5.
    for (int up = 1; up * up < nearestSquared; ++up) {
        for (const int row : {y - up, y + up}) {
            if (!rowDistances.Contains(x, row)) continue;
            const int across = *rowDistances.At(x, row);
            nearestSquared = std::min(nearestSquared, across * across + up * up);
        }
    }
    return std::sqrt(static_cast<float>(nearestSquared));
}

} // namespace

Bitmap SilhouetteOf(const Bitmap& picture, int reach) {
    // Distances are kept in bytes, so none may exceed 255.
    reach = Clamp(reach, 1, UINT8_MAX);
    const Bitmap rowDistances = RowDistances(picture, reach);
    Bitmap silhouette = Bitmap::Blank(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float distance = DistanceAt(rowDistances, x, y);
            const auto toEdge = static_cast<float>(std::min({x, y, picture.width - 1 - x, picture.height - 1 - y}));
            // Near the border the fade is shortened to end at it, not be cut off. With a reach of
            // 16, a pixel 4 from ink and 4 from the border has a room of 8 and gets half.
            const float room = std::min(static_cast<float>(reach), distance + toEdge);
            *silhouette.At(x, y) = ToByte(1 - InverseLerp(0, room, distance));
        }
    }
    return silhouette;
}

} // namespace Quillmere::Bake
