// A short note over the menu for the buttons that lead nowhere yet, so that a press is never met
// with nothing. It shows at once at full strength, stays for HoldSeconds, fades out over FadeSeconds
// and hides by itself; a press meanwhile shows it afresh.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"

namespace game {

class ComingSoonNote : public engine::Behaviour {
  public:
    static constexpr float HoldSeconds = 1.2f;
    static constexpr float FadeSeconds = 0.4f;

    /// Hides `node` (the note's picture and its label "ComingSoonText") until Show.
    explicit ComingSoonNote(engine::Node& node);

    /// Shows `text` on the note.
    void Show(std::string_view text);
    const std::string& Text() const { return _text; }
    bool IsShowing() const { return GetNode().IsActiveSelf(); }
    /// How strongly it is drawn now, 1 while it holds, down to 0 as it fades.
    float Opacity() const { return GetNode().Tint().a; }

    void Update(float dt) override;

  private:
    void SetOpacity(float opacity);

    std::string _text;
    float _elapsed = 0.0f;
};

}  // namespace game
