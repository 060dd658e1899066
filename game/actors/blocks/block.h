// A block of the maze, covering one or more tiles: hard blocks stop everything, soft blocks fall to
// flames and may leave a booster or the exit behind, stairs and bridges are passable. A block that
// may hide the exit starts pulsing once the last monster is dead, hinting where the door is.
//
// Its position is the centre of its bottom-left tile; collider and pictures are shifted to cover
// its whole footprint.
//
// Made as a plain object (Block(node)) it only holds its state; Factory builds the whole block
// (body, pictures, behaviour) from its template: "body", "collider" (its layer is chosen from the
// configuration) and "tileSprites" [{"tile": <TileType name>, "sprite": <picture>}, ...].
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/level/block_config.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/tile_type.h"
#include "platform/engine/physics/physics_body.h"
#include "platform/engine/physics/physics_collider.h"

namespace engine {
class NodeTweenTarget;
class PhysicsWorld;
class Sequence;
class SpriteRenderer;
class TweenRunner;
class ViewContext;
}  // namespace engine

namespace game {

/// One authored block picture: the tile it is drawn for and its sprite.
struct MapTileSprite {
    TileType Tile = TileType::Blank;
    std::string Sprite;
};

class Block : public EntityBase<Block> {
  public:
    /// Seconds of each of the four steps of the exit hint.
    static constexpr float kHintStepSeconds = 0.25f;

    /// The state only, without behaviour.
    explicit Block(engine::Node& node);

    /// `view` may be null (nothing drawn), `tweens` too (no hint animation).
    static EntityFactory Factory(const engine::ViewContext* view, engine::TweenRunner* tweens);

    /// The main picture (the tile the block was drawn with). Setting it shows the first authored
    /// picture for that tile; without one it logs "Missing block for tile <name>" and keeps the
    /// old picture.
    TileType Skin() const { return _skin; }
    void SetSkin(TileType skin);
    /// The overlay picture (an ice tree on a hard block), Blank for none; picked the same way.
    TileType AuxSkin() const { return _auxSkin; }
    void SetAuxSkin(TileType auxSkin);
    /// The settings shared by the blocks of one kind; null until set. Setting it chooses the layer,
    /// whether the body takes part, and the collider's size and offset.
    const std::shared_ptr<const IBlockConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<const IBlockConfig> config);

    /// What the configuration says; false without one.
    bool IsDestroyable() const { return _config != nullptr && _config->IsDestroyable(); }
    bool IsPassable() const { return _config != nullptr && _config->IsPassable(); }
    bool CanDropBooster() const { return _config != nullptr && _config->CanDropBooster(); }
    bool CanDropExit() const { return _config != nullptr && _config->CanDropExit(); }

    /// The picture names shown ("" for none).
    const std::string& MainPicture() const { return _mainPicture; }
    const std::string& AuxPicture() const { return _auxPicture; }
    /// Whether the exit hint is running.
    bool IsTriggered() const { return _triggered; }
    /// The collision layer name chosen from the configuration.
    const std::string& LayerName() const { return _layerName; }
    /// The node that carries the footprint offset, and the picture node inside it.
    engine::Node* AnchorLayer() const { return _anchorLayer; }
    engine::Node* MainNode() const { return _mainNode; }
    /// Its outline on the world's shared static body; invalid while it is not in a level and for
    /// a passable block.
    const engine::PhysicsCollider& Collider() const { return _collider; }

  private:
    /// `pictures`: the template's table of tile pictures, shared by every block made from it.
    void Assemble(std::shared_ptr<const std::vector<MapTileSprite>> pictures, const engine::ViewContext* view,
                  engine::TweenRunner* tweens);
    void Begin();
    void End();
    void Update(float delta) override;
    /// The first picture authored for `tile`, or null.
    const std::string* FindPicture(TileType tile) const;
    void ShowPicture(engine::SpriteRenderer* renderer, std::string& shown, const std::string& picture);
    void StartHint();
    void StopHint();
    void AttachBody(engine::PhysicsWorld& world);
    void DetachBody();

    TileType _skin = TileType::Blank;
    TileType _auxSkin = TileType::Blank;
    std::shared_ptr<const IBlockConfig> _config;
    /// Null for a block made without a template.
    std::shared_ptr<const std::vector<MapTileSprite>> _configsMap;
    engine::Node* _anchorLayer = nullptr;
    engine::Node* _renderLayer = nullptr;
    engine::Node* _mainNode = nullptr;
    engine::Node* _auxNode = nullptr;
    engine::SpriteRenderer* _mainRenderer = nullptr;
    engine::SpriteRenderer* _auxRenderer = nullptr;
    engine::NodeTweenTarget* _anchorTween = nullptr;
    engine::NodeTweenTarget* _mainTween = nullptr;
    std::string _mainPicture;
    std::string _auxPicture;
    std::string _layerName = "Default";
    bool _assembled = false;
    bool _triggered = false;
    std::shared_ptr<engine::Sequence> _tween;
    engine::PhysicsWorld* _world = nullptr;
    engine::PhysicsCollider _collider;
};

}  // namespace game
