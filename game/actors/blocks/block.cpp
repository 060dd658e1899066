/*
 * Builds a maze block from its template and carries it through its stay in a level: pictures,
 * outline, the pulsing hint and what it leaves behind. The factory adds the block to a node and
 * assembles its child nodes at once; skins and configuration set later act on those nodes. When
 * the block begins, it puts its outline into the level's physics world. When it ends, it takes the
 * outline out, frees its map tiles and only then drops a booster or the exit. Footprint, layer,
 * passability and drops all come from the configuration.
 */
#include "game/actors/blocks/block.h"

#include <cmath>

#include <fmt/format.h>

#include "game/actors/monsters/monster.h"
#include "game/level/booster_manager.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/random_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/view/node_tween_target.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

namespace {

/// The overlay draws just in front of the main picture.
constexpr float kAuxDepthOffset = -0.001f;
constexpr engine::TweenColor kHintGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::TweenColor kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

Block::Block(engine::Node& node) : EntityBase(node) {}

namespace {

// Entries keep their authored order, duplicates included, because FindPicture takes the first
// match. A template without "tileSprites" gives an empty table rather than null.
std::shared_ptr<const std::vector<MapTileSprite>> ReadPictures(const JsonReader& data) {
    auto pictures = std::make_shared<std::vector<MapTileSprite>>();
    if (data.Has("tileSprites")) {
        for (const JsonReader& entry : data.ObjectArray("tileSprites")) {
            const std::string name = entry.String("tile");
            const std::optional<TileType> tile = TileTypeFromName(name);
            if (!tile) {
                // Must not return: the code below dereferences the optional that is empty here.
                entry.Fail("tile", fmt::format("names no tile type: \"{}\"", name));
            }
            pictures->push_back({*tile, entry.String("sprite")});
        }
    }
    return pictures;
}

}  // namespace

EntityFactory Block::Factory(const engine::ViewContext* view, engine::TweenRunner* tweens) {
    // A map makes hundreds of blocks from one template: its table of pictures (some sixty entries)
    // is read once and shared rather than read again for every block.
    struct Read {
        const EntityTemplate* from = nullptr;
        std::shared_ptr<const std::vector<MapTileSprite>> pictures;
    };
    // Held by shared pointer, so copies of the factory work on one cache and the lambda can fill
    // it without being mutable.
    auto read = std::make_shared<Read>();
    return [view, tweens, read](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        // The cache holds one template, recognised by its address, so a template must not be
        // altered or replaced in place while the factory is in use.
        if (read->from != &entityTemplate || read->pictures == nullptr) {
            read->pictures = ReadPictures(entityTemplate.Data());
            read->from = &entityTemplate;
        }
        Block& block = node.AddBehaviour<Block>();
        block.Assemble(read->pictures, view, tweens);
        return block;
    };
}

// The nesting matters: the anchor is the node the hint scales, the render layer steps back to the
// footprint's corner, and the two pictures are siblings inside it. The overlay therefore scales
// with the block but is not tinted with the main picture.
void Block::Assemble(std::shared_ptr<const std::vector<MapTileSprite>> pictures,
                     const engine::ViewContext* view, engine::TweenRunner* tweens) {
    _configsMap = std::move(pictures);
    _anchorLayer = &GetNode().CreateChild("Anchor");
    _renderLayer = &_anchorLayer->CreateChild("Render");
    _mainNode = &_renderLayer->CreateChild("Main");
    _auxNode = &_renderLayer->CreateChild("Aux");
    _auxNode->SetLocalPosition(0.0f, 0.0f, kAuxDepthOffset);
    if (view != nullptr) {
        _mainRenderer = &_mainNode->AddBehaviour<engine::SpriteRenderer>(*view);
        _auxRenderer = &_auxNode->AddBehaviour<engine::SpriteRenderer>(*view);
    }
    if (tweens != nullptr) {
        _anchorTween = &_anchorLayer->AddBehaviour<engine::NodeTweenTarget>(*tweens);
        _mainTween = &_mainNode->AddBehaviour<engine::NodeTweenTarget>(*tweens);
    }
    // From here on the setters touch the nodes made above; before that they only store their
    // value.
    _assembled = true;
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); })
        .SetUpdatesEachStep(CanDropExit());
}

// The pointer leads into the shared table and stays good as long as this block holds that table.
const std::string* Block::FindPicture(TileType tile) const {
    if (_configsMap == nullptr) {
        return nullptr;
    }
    for (const MapTileSprite& entry : *_configsMap) {
        if (entry.Tile == tile) {
            return &entry.Sprite;
        }
    }
    return nullptr;
}

// The name is recorded even without a renderer, so MainPicture() and AuxPicture() answer the same
// when nothing is drawn.
void Block::ShowPicture(engine::SpriteRenderer* renderer, std::string& shown, const std::string& picture) {
    shown = picture;
    if (renderer != nullptr) {
        renderer->SetSpriteName(picture);
    }
}

void Block::SetSkin(TileType skin) {
    _skin = skin;
    if (!_assembled) {
        return;
    }
    if (const std::string* picture = FindPicture(skin)) {
        ShowPicture(_mainRenderer, _mainPicture, *picture);
    } else {
        engine::PlatformLog::Error(fmt::format("Missing block for tile {0}", TileTypeName(skin)));
    }
}

void Block::SetAuxSkin(TileType auxSkin) {
    _auxSkin = auxSkin;
    if (!_assembled) {
        return;
    }
    // Blank is looked up like any other tile first; only when no picture is authored for it is the
    // overlay cleared.
    if (const std::string* picture = FindPicture(auxSkin)) {
        ShowPicture(_auxRenderer, _auxPicture, *picture);
    } else if (auxSkin == TileType::Blank) {
        // Most blocks have no overlay; that is not a missing picture.
        ShowPicture(_auxRenderer, _auxPicture, std::string{});
    } else {
        engine::PlatformLog::Error(fmt::format("Missing block for tile {0}", TileTypeName(auxSkin)));
    }
}

void Block::SetConfig(std::shared_ptr<const IBlockConfig> config) {
    _config = std::move(config);
    // Chosen before AttachBody runs, which looks the layer up by this name. Without a
    // configuration IsDestroyable() is false, which gives "Default".
    _layerName = IsDestroyable() ? "Soft Block" : "Default";
    if (!_assembled) {
        return;
    }
    // Only a block that may hide the exit has anything to do in a step (its hint); the thousands of
    // others on a big map cost the step nothing.
    GetUpdateComponent()->SetUpdatesEachStep(CanDropExit());
    if (_config == nullptr) {
        return;
    }
    const auto width = static_cast<float>(_config->Width());
    const auto height = static_cast<float>(_config->Height());
    const engine::Vec3 anchor = _anchorLayer->LocalPosition();
    // Moves the anchor from the centre of the bottom-left tile to the centre of the footprint, so
    // the hint scales the block about its middle. For 2 by 1 tiles the anchor goes to (0.5, 0),
    // the render layer to (-1, -0.5) and the pictures to (1, 0.5), which leaves them at (0.5, 0)
    // from the block's node. Each z is kept, or the overlay would lose its depth offset.
    _anchorLayer->SetLocalPosition(width * 0.5f - 0.5f, height * 0.5f - 0.5f, anchor.z);
    const engine::Vec3 render = _renderLayer->LocalPosition();
    _renderLayer->SetLocalPosition(-width * 0.5f, -height * 0.5f, render.z);
    // The render layer is the footprint's bottom-left corner; our pictures are drawn about their
    // centre, so they sit in the middle of the footprint.
    for (engine::Node* picture : {_mainNode, _auxNode}) {
        const engine::Vec3 at = picture->LocalPosition();
        picture->SetLocalPosition(width * 0.5f, height * 0.5f, at.z);
    }
    // The world is unknown until the block has begun; Begin then attaches with whatever
    // configuration is set. After that a new configuration has to rebuild the outline here.
    if (_world != nullptr) {
        AttachBody(*_world);
    }
}

void Block::AttachBody(engine::PhysicsWorld& world) {
    if (_config == nullptr) {
        return;
    }
    if (_world != &world) {
        // Handles into another level's world are forgotten, never used: that world may be gone.
        _world = &world;
        _collider = {};
    }
    // Comes before the passable test, so a block reconfigured as passable loses its old outline,
    // and attaching again does not leave two.
    DetachBody();
    // Stairs and bridges are walked over: they have no outline at all.
    if (IsPassable()) {
        return;
    }
    // A map has hundreds of blocks, and none of them ever moves: their outlines share the world's
    // one static body instead of a body each, which Box2D would walk several times every step.
    const engine::Vec3 at = GetNode().LocalPosition();
    const auto width = static_cast<float>(_config->Width());
    const auto height = static_cast<float>(_config->Height());
    // The shared body does not follow this node, so the offset carries the block's own position:
    // at (3, 5) with 2 by 1 tiles the box is centred on (3.5, 5) and spans x from 2.5 to 4.5. The
    // node must be in place before this runs; moving it later leaves the outline behind.
    _collider =
        world.SharedBody(engine::BodyType::Static)
            .AddCollider({
                .shape =
                    engine::BoxShape{.size = {width, height},
                                     .offset = {at.x + (width * 0.5f - 0.5f), at.y + (height * 0.5f - 0.5f)}},
                .layer = world.Layers().IndexOf(_layerName),
            });
}

void Block::DetachBody() {
    if (_collider.IsValid()) {
        _collider.Destroy();
    }
    _collider = {};
}

void Block::Begin() {
    _triggered = false;
    if (_assembled) {
        AttachBody(LevelManager()->EntityManager().Physics());
    }
}

// The two cheap tests come first, so monsters are looked for only until the hint starts. If none
// is alive at the first step, it starts right away.
void Block::Update(float /*delta*/) {
    if (!CanDropExit() || _triggered) {
        return;
    }
    if (!Monster::AnyAlive(LevelManager()->EntityManager())) {
        StartHint();
    }
}

void Block::StartHint() {
    // Set even when there is nothing to animate; otherwise Update would search for monsters again
    // on every step.
    _triggered = true;
    if (_anchorTween == nullptr || _mainTween == nullptr) {
        return;
    }
    // Append queues the scale after the previous step, and Join runs the colour change alongside
    // it.
    const auto step = [this](float scale, engine::TweenColor color, engine::Sequence& sequence) {
        sequence.Append(std::make_shared<engine::ScaleTween>(*_anchorTween, engine::TweenScale{scale, scale},
                                                             kHintStepSeconds));
        sequence.Join(std::make_shared<engine::ColorTween>(*_mainTween, color, kHintStepSeconds));
    };
    _tween = std::make_shared<engine::Sequence>();
    // One round lasts 4 x 0.25 = 1 second and ends at full size and white, the resting state, so
    // the endless loop repeats without a jump.
    step(0.8f, kHintGrey, *_tween);
    step(1.0f, kWhite, *_tween);
    step(1.2f, kHintGrey, *_tween);
    step(1.0f, kWhite, *_tween);
    _tween->SetLoops(engine::kInfiniteLoops);
    _anchorTween->Runner().Play(_tween);
}

// Also runs for blocks whose hint never started, hence the null checks. The tween loops for ever
// on this block's own targets, so it has to be stopped when the block ends; scale and tint are set
// back because that can happen at any point of a round.
void Block::StopHint() {
    if (_tween != nullptr) {
        _tween->Stop();
        _tween.reset();
    }
    _triggered = false;
    if (_anchorLayer != nullptr) {
        _anchorLayer->SetLocalScale({1.0f, 1.0f});
    }
    if (_mainNode != nullptr) {
        _mainNode->SetTint(engine::Color::White());
    }
}

void Block::End() {
    StopHint();
    DetachBody();
    ILevelManager& level = *LevelManager();
    IMapManager& map = level.MapManager();
    // Halves go to the even neighbour, as everywhere on the grid.
    const engine::Vec3 at = GetNode().LocalPosition();
    // Rounds rather than truncates, so 2.9999 gives tile 3 and not 2.
    const auto x = static_cast<int32_t>(std::nearbyint(at.x));
    const auto y = static_cast<int32_t>(std::nearbyint(at.y));
    const int32_t width = _config != nullptr ? _config->Width() : 1;
    const int32_t height = _config != nullptr ? _config->Height() : 1;
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            const std::optional<TileRecord> record = map.GetTile(x + i, y + j);
            // Clears only the tiles still recorded as this block, leaving alone one that something
            // else has taken over.
            if (record && record->Entity == this) {
                map.SetTile(x + i, y + j, std::nullopt, nullptr);
            }
        }
    }
    // The configuration is asked first, so blocks that cannot drop use up no random number. With a
    // rate of 0.3 a draw of 0.29 passes and 0.3 does not; even then GenerateBooster may give
    // nothing.
    if (CanDropBooster() &&
        level.RandomManager().RandomFloat(0.0f, 1.0f) < level.ConfigManager().BoosterDropRate()) {
        if (const std::optional<BoosterType> type =
                level.CharacterManager().BoosterManager().GenerateBooster()) {
            map.AddBoosterBlock(x, y, *type);
        }
    }
    // A configuration that allows both drops puts both on the bottom-left tile, the booster first.
    if (CanDropExit()) {
        map.AddExit(x, y);
    }
}

}  // namespace game
