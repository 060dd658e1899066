// The settings of a block, shared by every block one tile handler makes: whether flames destroy it,
// whether actors walk through it, what it may leave behind and how many tiles it covers.
#pragma once

#include <cstdint>

#include "game/level/tile_type.h"

namespace game {

class IBlockConfig {
  public:
    virtual ~IBlockConfig() = default;

    /// Flames destroy it.
    virtual bool IsDestroyable() const = 0;
    /// Actors may walk through it.
    virtual bool IsPassable() const = 0;
    virtual bool CanDropBooster() const = 0;
    /// The level exit may be hidden under it.
    virtual bool CanDropExit() const = 0;
    /// Size in tiles.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
};

/// A plain record; every field starts false or 0 (Skin: Blank).
class DefaultBlockConfig : public IBlockConfig {
  public:
    bool IsDestroyable() const override { return _isDestroyable; }
    bool IsPassable() const override { return _isPassable; }
    bool CanDropBooster() const override { return _canDropBooster; }
    bool CanDropExit() const override { return _canDropExit; }
    int32_t Width() const override { return _width; }
    int32_t Height() const override { return _height; }
    /// The block's picture.
    TileType Skin() const { return _skin; }

    void SetIsDestroyable(bool value) { _isDestroyable = value; }
    void SetIsPassable(bool value) { _isPassable = value; }
    void SetCanDropBooster(bool value) { _canDropBooster = value; }
    void SetCanDropExit(bool value) { _canDropExit = value; }
    void SetWidth(int32_t value) { _width = value; }
    void SetHeight(int32_t value) { _height = value; }
    void SetSkin(TileType value) { _skin = value; }

  private:
    bool _isDestroyable = false;
    bool _isPassable = false;
    bool _canDropBooster = false;
    bool _canDropExit = false;
    int32_t _width = 0;
    int32_t _height = 0;
    TileType _skin = TileType::Blank;
};

}  // namespace game
