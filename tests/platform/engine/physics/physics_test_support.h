// Shared by the physics tests: the shipped layer matrix and an owner that writes down what it hears.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/physics/physics_world.h"

namespace engine::testing {

inline PhysicsLayers ShippedLayers() {
    return PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json");
}

/// Records every call as "trigger begin", "trigger end", "collision begin" or "collision end",
/// with the other side's owner, and runs `react` (if set) after recording.
class Recorder : public IContactOwner {
  public:
    struct Heard {
        std::string what;
        IContactOwner* otherOwner;
    };

    void OnTriggerBegin(const Contact& c) override { Note("trigger begin", c); }
    void OnTriggerEnd(const Contact& c) override { Note("trigger end", c); }
    void OnCollisionBegin(const Contact& c) override { Note("collision begin", c); }
    void OnCollisionEnd(const Contact& c) override { Note("collision end", c); }

    int Count(const std::string& what) const {
        int n = 0;
        for (const Heard& h : heard) {
            n += h.what == what ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const Heard& h : heard) {
            out.push_back(h.what);
        }
        return out;
    }

    /// What was heard about colliders of `other` only.
    std::vector<std::string> WhatWith(const IContactOwner* other) const {
        std::vector<std::string> out;
        for (const Heard& h : heard) {
            if (h.otherOwner == other) {
                out.push_back(h.what);
            }
        }
        return out;
    }

    std::vector<Heard> heard;
    std::function<void(const std::string& what, const Contact& contact)> react;

  private:
    void Note(const std::string& what, const Contact& c) {
        heard.push_back({what, c.otherOwner});
        if (react) {
            react(what, c);
        }
    }
};

}  // namespace engine::testing
