/*
 * Packs rectangles in rows: indices are sorted by height, then placed left to right, with a new
 * row when the width runs out and a new page when the height does. The openPage lambda and the
 * loop share one cursor (page, shelfX, shelfY, shelfHeight). Placements are written by original
 * index, so sorting does not disturb the output order.
 */
#include "engine/resources/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace engine {

AtlasPacking AtlasPacker::Pack(const std::vector<std::pair<int, int>>& sizes, int maxSide) {
    AtlasPacking result;
    result.placements.resize(sizes.size());
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first (then widest, then input order) keeps shelves tight and the result stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
        return sizes[a].first > sizes[b].first;
    });

    int page = -1;
    int shelfX = 0, shelfY = 0, shelfHeight = 0, pageWidth = 0;
    auto openPage = [&] {
        ++page;
        result.pages.push_back({0, 0});
        shelfX = kPadding;
        shelfY = kPadding;
        shelfHeight = 0;
        pageWidth = 0;
    };
    for (const std::size_t index : order) {
        // Each rectangle carries its right and bottom gap; the left and top gaps come from the
        // cursor starting at kPadding. With maxSide 64, a width of 60 takes 62 plus the left gap
        // and just fits, while 61 would need 65 and counts as oversized.
        const int w = sizes[index].first + kPadding;
        const int h = sizes[index].second + kPadding;
        if (w + kPadding > maxSide || h + kPadding > maxSide) {
            // Oversized art: a page of its own, so the rest still packs normally.
            result.pages.push_back({w + kPadding, h + kPadding});
            result.placements[index] = {static_cast<int>(result.pages.size()) - 1, kPadding, kPadding};
            page = static_cast<int>(result.pages.size()) - 1;
            shelfY = maxSide;  // full: the next rectangle opens a fresh page
            continue;
        }
        if (page < 0 || shelfY >= maxSide) openPage();
        if (shelfX + w > maxSide) {
            shelfY += shelfHeight;
            shelfX = kPadding;
            shelfHeight = 0;
        }
        // The oversized test above ensures that an empty page can hold the rectangle, so no second
        // check follows.
        if (shelfY + h > maxSide) {
            openPage();
        }
        result.placements[index] = {page, shelfX, shelfY};
        shelfX += w;
        shelfHeight = std::max(shelfHeight, h);
        pageWidth = std::max(pageWidth, shelfX);
        auto& size = result.pages[static_cast<std::size_t>(page)];
        size.width = std::max(size.width, pageWidth);
        size.height = std::max(size.height, shelfY + shelfHeight);
    }
    return result;
}

}  // namespace engine
