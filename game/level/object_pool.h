// The three roles of an object pool: something that makes objects, something that takes them back,
// and a pool that does both.
#pragma once

namespace game {

template <class T>
class IObjectCreator {
  public:
    virtual ~IObjectCreator() = default;
    /// An object ready for use.
    virtual T& Create() = 0;
};

template <class T>
class IObjectDestroyer {
  public:
    virtual ~IObjectDestroyer() = default;
    /// Takes the object back; false when it cannot be taken.
    virtual bool Destroy(T& instance) = 0;
};

template <class T>
class IObjectPool : public IObjectCreator<T>, public IObjectDestroyer<T> {};

}  // namespace game
