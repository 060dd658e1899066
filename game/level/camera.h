// What the hero's step asks of the camera: follow the hero.
#pragma once

namespace game {

class Entity;

class ICamera {
  public:
    virtual ~ICamera() = default;

    /// Keeps the camera on `character` and advances it by `delta` seconds.
    virtual void Process(Entity& character, float delta) = 0;
};

}  // namespace game
