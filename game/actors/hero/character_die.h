// The hero's death picture, left where the hero fell: it plays "die" once in the hero's skin and
// goes away by itself a little later.
#pragma once

#include <cstdint>
#include <vector>

#include "game/actors/hero/character_renderer.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"

namespace engine {
class ViewContext;
}

namespace game {

class CharacterDie : public EntityBase<CharacterDie> {
  public:
    /// Seconds the picture stays.
    static constexpr float kLifetime = 2.5f;
    static constexpr std::string_view kAnimation = "die";

    /// `view` may be null (nothing drawn), `looks` empty (nothing played).
    explicit CharacterDie(engine::Node& node, const engine::ViewContext* view = nullptr,
                          std::vector<CharacterLook> looks = {});

    /// Builds death pictures drawn with the hero's looks.
    static EntityFactory Factory(const engine::ViewContext* view, const std::vector<CharacterLook>& looks);

    CharacterSkin Skin() const { return _renderer->Skin(); }
    void SetSkin(CharacterSkin skin) { _renderer->SetSkin(skin); }

    CharacterRenderer& Renderer() const { return *_renderer; }

  private:
    void Begin();
    void End();

    CharacterRenderer* _renderer = nullptr;
    int32_t _scheduleKey = -1;
};

}  // namespace game
