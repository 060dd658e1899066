/*
 * Turns a tile layer's draw records into World-layer items, one for each record whose sprite is
 * found. Draw first brings its inputs up to date, rebuilding a dirty layer and then the cached
 * sprite names, and after that walks records and names side by side by index. A name pattern is
 * tried out before it is used for drawing, so a bad one fails when it is set and not in the middle
 * of a frame.
 */
#include "platform/engine/view/tile_layer_renderer.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_item.h"

namespace engine {

namespace {

std::string FormatName(const std::string& pattern, const std::string& tileset, int32_t tileId) {
    return fmt::format(fmt::runtime(pattern), fmt::arg("tileset", tileset), fmt::arg("id", tileId));
}

// A trial run with sample values finds what fmt cannot format: "Tiles/{id}" passes, while
// "Tiles/{row}" throws because no argument has that name.
void CheckPattern(const std::string& pattern) {
    try {
        FormatName(pattern, "tileset", 0);
    } catch (const fmt::format_error&) {
        throw std::invalid_argument("namePattern");
    }
}

// How a picture has to be drawn to show Tiled's flags. Tiled transposes first (diagonal), then
// mirrors left-right, then top-bottom; the sprite is mirrored first and then turned, so each of the
// eight results is one mirroring plus a quarter turn.
struct TileOrientation {
    bool flipX = false;
    bool flipY = false;
    /// Degrees, counter-clockwise on screen.
    float rotation = 0.0f;
};

// With y pointing down, the diagonal flag alone must send (x, y) to (y, x): flipY gives (x, -y),
// and the clockwise quarter turn, which sends (x, y) to (-y, x), makes that (y, x).
TileOrientation OrientationOf(const TileFlips& flips) {
    if (!flips.Diagonal) {
        return {flips.Horizontal, flips.Vertical, 0.0f};
    }
    if (flips.Horizontal && flips.Vertical) {
        return {true, false, -90.0f};
    }
    if (flips.Horizontal) {
        return {false, false, -90.0f};  // Tiled's "rotate clockwise"
    }
    if (flips.Vertical) {
        return {false, false, 90.0f};  // Tiled's "rotate counter-clockwise"
    }
    return {false, true, -90.0f};
}

}  // namespace

TileLayerRenderer::TileLayerRenderer(Node& node, const ViewContext& view, TileLayer& layer,
                                     std::string namePattern)
    : Behaviour(node), _view(view), _layer(&layer), _namePattern(std::move(namePattern)) {
    CheckPattern(_namePattern);
    SetReceivesUpdates(false);
}

void TileLayerRenderer::SetNamePattern(std::string namePattern) {
    CheckPattern(namePattern);
    _namePattern = std::move(namePattern);
    _namesValid = false;
}

std::string TileLayerRenderer::SpriteNameOf(const std::string& tileset, int32_t tileId) const {
    return FormatName(_namePattern, tileset, tileId);
}

void TileLayerRenderer::RefreshNames() {
    const std::vector<PlacedTile>& records = _layer->DrawRecords();
    _names.clear();
    _names.reserve(records.size());
    for (const PlacedTile& record : records) {
        _names.push_back(SpriteNameOf(record.Cell.Tileset, record.Cell.TileId));
    }
    _namesRevision = _layer->DrawRevision();
    _namesValid = true;
}

void TileLayerRenderer::Draw(DrawQueue& queue) {
    if (_rebuildWhenDirty && _layer->IsDirty()) {
        _layer->Rebuild();
    }
    // Has to come after the rebuild: _names is read with the index of the draw records, so an
    // outdated list could give tiles the wrong names or be too short.
    if (!_namesValid || _namesRevision != _layer->DrawRevision()) {
        RefreshNames();
    }
    if (!_layer->IsVisible()) {
        return;
    }

    const Node& node = GetNode();
    const Vec3 origin = node.WorldPosition();
    const Vec2 scale = node.WorldScale();
    const Color tint = node.WorldTint() * _tint;
    // Mirroring a single axis reverses the sense of a turn, and sprites are mirrored before they
    // are turned, so the angle changes sign: at scale (-1, 1) a tile's -90 becomes 90. Two
    // mirrored axes cancel out.
    const float turn = (scale.x < 0.0f) != (scale.y < 0.0f) ? -1.0f : 1.0f;
    const std::vector<PlacedTile>& records = _layer->DrawRecords();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<SpriteRef> sprite =
            _lookup.Find(_view.Sprites(), _names[i], "TileLayerRenderer", node.Name());
        if (!sprite) {
            continue;
        }
        const PlacedTile& record = records[i];
        const TileOrientation orientation = OrientationOf(record.Cell.Flips);
        SpritePlacement placement;
        placement.position = {origin.x + static_cast<float>(record.X) * scale.x,
                              origin.y + static_cast<float>(record.Y) * scale.y};
        placement.scale = {orientation.flipX ? -scale.x : scale.x, orientation.flipY ? -scale.y : scale.y};
        placement.rotation = orientation.rotation * turn;
        placement.tint = tint;
        // Depth follows the world y, not the row number: with origin.y 2, scale 1 and row depth
        // 0.01, row 3 lies at y 5 and gets origin.z + 0.05.
        placement.depth = origin.z + placement.position.y * _rowDepth;
        placement.centred = true;
        DrawItem item = MakeSpriteItem(_view, DrawLayer::World, *sprite, placement);
        // Tiles change only when the map does: the renderer may keep them in its still picture.
        item.still = true;
        queue.Submit(DrawLayer::World, std::move(item));
    }
}

}  // namespace engine
