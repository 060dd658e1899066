/*
 * Draws the title as blocks from a letter bitmap, centred on a point. Size gives the extent of the
 * letters for a cell size, and Draw uses it to find the top left corner, then submits one
 * rectangle per filled cell, first for the shadow and then for the face.
 */
#include "game/ui/title_art.h"

namespace game {

namespace {

constexpr int LetterCount = 8;
constexpr int Rows = 7;
constexpr int Columns = 5;

// 5×7 blocks per letter, '#' filled.
constexpr const char* Letters[LetterCount][Rows] = {
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."},  // G
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"},  // I
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
};

float Gap(float cell) {
    return cell * 1.25f;
}

}  // namespace

// With a cell of 10, a letter is 50 wide and a gap 12.5, so the title measures 8 * 50 + 7 * 12.5 =
// 487.5 by 70. The shadow's overhang is not counted.
engine::Vec2 TitleArt::Size(float cell) {
    const float letterWidth = Columns * cell;
    return {LetterCount * letterWidth + (LetterCount - 1) * Gap(cell), Rows * cell};
}

void TitleArt::Draw(engine::DrawQueue& queue, engine::Vec2 center, float cell, float opacity) {
    const engine::Vec2 size = Size(cell);
    const float left = center.x - size.x * 0.5f;
    const float top = center.y - size.y * 0.5f;
    const float letterWidth = Columns * cell;
    engine::Color shadow = engine::Color::FromBytes(120, 36, 24);
    engine::Color face = engine::Color::FromBytes(255, 214, 92);
    shadow.a *= opacity;
    face.a *= opacity;
    const float shadowOffset = cell * 0.35f;
    // The whole shadow goes in before any face block, so no letter's shadow is submitted over a
    // neighbour's face.
    for (int pass = 0; pass < 2; ++pass) {
        const float offset = pass == 0 ? shadowOffset : 0.0f;
        for (int letter = 0; letter < LetterCount; ++letter) {
            for (int row = 0; row < Rows; ++row) {
                for (int column = 0; column < Columns; ++column) {
                    if (Letters[letter][row][column] != '#') {
                        continue;
                    }
                    // The half cell moves from the cell's corner to its centre. With a cell of 10,
                    // the second letter starts 62.5 after the first.
                    const float x = left + static_cast<float>(letter) * (letterWidth + Gap(cell)) +
                                    (static_cast<float>(column) + 0.5f) * cell + offset;
                    const float y = top + (static_cast<float>(row) + 0.5f) * cell + offset;
                    // One unit less than the cell leaves a thin seam between neighbouring blocks.
                    queue.Submit(engine::DrawLayer::Ui,
                                 engine::DrawItem::Rectangle({x, y}, {cell - 1.0f, cell - 1.0f},
                                                             pass == 0 ? shadow : face));
                }
            }
        }
    }
}

}  // namespace game
