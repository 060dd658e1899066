/*
 * Turns the state of a running level into on-screen text and icons. The constructor makes the
 * labels and a hidden end banner once; after that only their text, style and visibility change.
 * Refresh pulls the clock, the hero's figures and the boss line from the level, while ShowEnd is
 * handed the finished run's report. Nothing here updates by itself: the level runner steps the
 * level first and then calls Refresh, and a boss health passed to SetBossHealth appears at the
 * next Refresh.
 */
#include "game/app/level_runner_hud.h"

#include <cmath>

#include <fmt/format.h>

#include "game/app/run_report.h"
#include "game/level/character_manager.h"
#include "game/level/level_manager.h"
#include "game/play/level_view.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"
#include "platform/engine/view/text_label_renderer.h"

namespace game {

namespace {

// The counters stand in a column down the left edge, clear of the playing field.
constexpr float kColumnX = 34.0f;
constexpr float kFirstRowY = 110.0f;
// Row n sits at 110 + 52 * n, so the fifth counter (index 4) is at y 318.
constexpr float kRowHeight = 52.0f;
constexpr float kIconScale = 0.62f;

// The base style that labels start from; horizontal alignment and colour keep their defaults
// unless the caller changes them. Middle alignment centres a counter's text on the y it shares
// with its icon.
engine::TextStyle HudStyle(int size) {
    engine::TextStyle style;
    style.font = "Fonts/LeagueSpartan-Bold";
    style.size = size;
    style.vertical = engine::VerticalAlign::Middle;
    style.outline = engine::TextOutline{3, {20, 24, 40, 255}};
    return style;
}

}  // namespace

// Serves both the time left and the time played. Fractions are dropped, so 75.9 gives 75 whole
// seconds and "1:15"; zero and negative input give "0:00".
std::string LevelRunnerHud::ClockText(float seconds) {
    const int32_t whole = seconds > 0.0f ? static_cast<int32_t>(std::floor(seconds)) : 0;
    return fmt::format("{0:0}:{1:02}", whole / 60, whole % 60);
}

// The view and the level are held by reference, so both must outlive this object.
LevelRunnerHud::LevelRunnerHud(engine::Node& node, const engine::ViewContext& view, LevelView& level)
    : Behaviour(node), _view(view), _level(level) {
    // Updated in the scene's pass it would run before the runner has stepped the level (it is made
    // inside the runner), and show the frame before.
    SetReceivesUpdates(false);
    // Refresh uses the label pointers without a null check, so each one has to be set in this
    // constructor.
    _clock = &Label(node, 640.0f, 34.0f, 40);
    engine::TextStyle clockStyle = _clock->Style();
    clockStyle.horizontal = engine::HorizontalAlign::Center;
    _clock->SetStyle(clockStyle);
    Counter(0, "Items/Icons/Heart", _hearts);
    Counter(1, "Items/Icons/Bomb", _bombs);
    Counter(2, "Items/Icons/Fire", _fire);
    Counter(3, "Items/Icons/Skate", _speed);
    Counter(4, "Items/Icons/Shield", _shield);
    _boss = &Label(node, 1246.0f, 34.0f, 30);
    engine::TextStyle bossStyle = _boss->Style();
    bossStyle.horizontal = engine::HorizontalAlign::Right;
    bossStyle.color = {255, 120, 110, 255};
    _boss->SetStyle(bossStyle);

    // Title and counts hang under one node, so a single SetActive shows or hides both, and their
    // positions are relative to it.
    _banner = &node.CreateChild("EndBanner");
    _banner->SetLocalPosition(640.0f, 330.0f, 0.0f);
    _bannerTitle = &Label(*_banner, 0.0f, 0.0f, 72);
    engine::TextStyle title = _bannerTitle->Style();
    title.horizontal = engine::HorizontalAlign::Center;
    title.outline = engine::TextOutline{5, {20, 24, 40, 255}};
    _bannerTitle->SetStyle(title);
    _bannerCounts = &Label(*_banner, 0.0f, 92.0f, 28);
    engine::TextStyle counts = _bannerCounts->Style();
    counts.horizontal = engine::HorizontalAlign::Center;
    _bannerCounts->SetStyle(counts);
    _banner->SetActive(false);
}

engine::TextLabelRenderer& LevelRunnerHud::Label(engine::Node& parent, float x, float y, int size) {
    engine::Node& node = parent.CreateChild("Label");
    node.SetLocalPosition(x, y, 0.0f);
    return node.AddBehaviour<engine::TextLabelRenderer>(_view, std::string(), HudStyle(size));
}

// The label is a reference to the caller's pointer: this is how the member passed in gets set.
void LevelRunnerHud::Counter(int index, const char* icon, engine::TextLabelRenderer*& label) {
    const float y = kFirstRowY + kRowHeight * static_cast<float>(index);
    engine::Node& picture = GetNode().CreateChild("Icon");
    picture.SetLocalPosition(kColumnX, y, 0.0f);
    picture.SetLocalScale({kIconScale, kIconScale});
    picture.AddBehaviour<engine::SpriteRenderer>(_view, icon).SetLayer(engine::DrawLayer::Ui);
    label = &Label(GetNode(), kColumnX + 30.0f, y, 30);
}

// The runner calls this on every frame once the level is over, so a repeated call must simply set
// the same content again.
void LevelRunnerHud::ShowEnd(const RunReport* report) {
    if (report == nullptr) {
        _banner->SetActive(false);
        return;
    }
    // Must match the word LevelRunner passes to OnEnd; any other result is shown as a failure.
    const bool completed = report->result == "completed";
    _bannerTitle->SetText(completed ? "LEVEL COMPLETE" : "LEVEL FAILED");
    engine::TextStyle title = _bannerTitle->Style();
    title.color = completed ? SDL_Color{255, 214, 92, 255} : SDL_Color{255, 110, 96, 255};
    _bannerTitle->SetStyle(title);
    // The time here is what was played, without paused frames, not what was left on the clock.
    _bannerCounts->SetText(fmt::format(
        "bombs {0}   blocks {1}   boosters {2}   monsters {3}   hits {4}   time {5}\nR: play again    Esc: "
        "quit",
        report->bombsPlanted, report->blocksDestroyed, report->boostersCollected, report->monstersKilled,
        report->hitsTaken, ClockText(static_cast<float>(report->simulatedSeconds))));
    _banner->SetActive(true);
}

const std::string& LevelRunnerHud::Clock() const {
    return _clock->Text();
}

void LevelRunnerHud::Refresh() {
    const float remaining = _level.RemainingTime();
    _clock->SetText(ClockText(remaining));
    // The limit is 11 because ClockText rounds down: 10.9 reads "0:10" and is already red, while
    // 11.0 reads "0:11" and is still white.
    const SDL_Color clockColour =
        remaining < 11.0f ? SDL_Color{255, 90, 80, 255} : SDL_Color{255, 255, 255, 255};
    const SDL_Color shown = _clock->Style().color;
    // Restyled only when the colour turns: a style is copied whole, font name and all.
    if (shown.r != clockColour.r || shown.g != clockColour.g || shown.b != clockColour.b ||
        shown.a != clockColour.a) {
        // Starting from the current style keeps the centring set in the constructor.
        engine::TextStyle clockStyle = _clock->Style();
        clockStyle.color = clockColour;
        _clock->SetStyle(clockStyle);
    }

    ICharacterManager& hero = _level.LevelManager().CharacterManager();
    IBoosterManager& boosters = hero.BoosterManager();
    _hearts->SetText(fmt::format("x{0}", boosters.GetStackableBooster(BoosterType::Heart)));
    _bombs->SetText(fmt::format("x{0}", hero.GetStats(CharacterStats::MaxBombCount)));
    _fire->SetText(fmt::format("x{0}", hero.GetStats(CharacterStats::BombFireLength)));
    _speed->SetText(fmt::format("x{0}", hero.GetStats(CharacterStats::Speed)));
    // The shields in the player's stock are drawn one press at a time, so they count as the level's.
    _shield->SetText(fmt::format("x{0}", boosters.GetStackableBooster(BoosterType::Shield) +
                                             _level.ShopBoosterStock()->CountBooster(BoosterType::Shield)));
    // The test is whether a health was ever reported, not its value, so a health of 0 still reads
    // "BOSS 0".
    _boss->SetText(_level.HasBosses() && _bossHealth ? fmt::format("BOSS {0}", *_bossHealth) : std::string());
}

}  // namespace game
