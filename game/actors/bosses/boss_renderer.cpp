/*
 * Turns a template's JSON into animation sets, one per boss kind, and plays them through a small
 * state machine. ReadSkins builds the configs, the constructor gives each an inactive child node,
 * and SetSkin chooses the set that the play methods and Advance act on; before that call there is
 * none. One-shot plays go through PlayOnce, which gives each a fresh id, and end in Finish, which
 * ignores an id that is no longer current. A play that could not start reaches the same Finish
 * from the next Advance.
 */
#include "game/actors/bosses/boss_renderer.h"

#include <map>

#include "framework/core/record_fields.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/skeleton_renderer.h"

namespace game {

BossRendererSkin::BossRendererSkin(engine::Node& node, const engine::ViewContext* view, Config config)
    : _node(node), _config(std::move(config)) {
    // Without a skeleton the player stays null, and Play and Advance then do nothing.
    if (_config.Data == nullptr) {
        return;
    }
    if (view != nullptr) {
        auto& renderer = node.AddBehaviour<engine::SkeletonRenderer>(*view, _config.Data);
        // The boss advances its animation with the level's steps; the frame only draws it.
        renderer.SetSpeed(0.0f);
        _player = &renderer.Animation();
    } else {
        // With no view there is no drawing component to hold the animation state, so the set owns
        // one itself; animations still run and complete without being drawn.
        _ownPlayer = std::make_unique<engine::SkeletonAnimation>(_config.Data);
        _player = _ownPlayer.get();
    }
    // A skin name the skeleton does not have is skipped, leaving the player's skin as it was.
    if (!_config.SkeletonSkin.empty() && _config.Data->FindSkin(_config.SkeletonSkin) != nullptr) {
        _player->SetSkin(_config.SkeletonSkin);
    }
}

bool BossRendererSkin::Play(std::string_view name, bool loop, float scaleX,
                            std::function<void()> onComplete) {
    // The player is null exactly when Data is null, so testing it first protects the Data
    // dereference at the end of the condition.
    if (_player == nullptr || name.empty() || _config.Data->FindAnimation(name) == nullptr) {
        return false;
    }
    _player->SetScaleX(scaleX);
    _player->Play(name, loop, std::move(onComplete));
    return true;
}

void BossRendererSkin::Advance(float delta) {
    if (_player != nullptr) {
        _player->Update(delta);
    }
}

BossRenderer::BossRenderer(engine::Node& node, const engine::ViewContext* view,
                           std::vector<BossRendererSkin::Config> skins)
    : Behaviour(node) {
    SetReceivesUpdates(false);
    _mapSkinRenderer.reserve(skins.size());
    for (BossRendererSkin::Config& skin : skins) {
        const std::string name{brenvik::EnumNameOf(skin.Skin).value_or("Boss")};
        engine::Node& child = node.CreateChild(name);
        child.SetActive(false);
        _mapSkinRenderer.push_back(std::make_unique<BossRendererSkin>(child, view, std::move(skin)));
    }
}

std::vector<BossRendererSkin::Config> BossRenderer::ReadSkins(const JsonReader& data,
                                                              const SkeletonLoader& loader) {
    std::vector<BossRendererSkin::Config> skins;
    if (!data.Has("renderers")) {
        return skins;
    }
    // The kinds usually share one skeleton file: each file is read once.
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> loaded;
    for (const JsonReader& entry : data.ObjectArray("renderers")) {
        BossRendererSkin::Config skin;
        const std::string skinName = entry.String("skin");
        const std::optional<MonsterSkin> value = brenvik::EnumValueOf<MonsterSkin>(skinName);
        // The dereference of `value` below relies on Fail not returning.
        if (!value || !MonsterSkinExtensions::IsBoss(*value)) {
            entry.Fail("skin", "must name a boss kind");
        }
        skin.Skin = *value;
        if (entry.Has("skeleton") && loader) {
            const std::string path = entry.String("skeleton");
            // Whatever the loader returns is stored, null included, so a path that gave no
            // skeleton is not tried again for later entries of the same list.
            auto found = loaded.find(path);
            if (found == loaded.end()) {
                found = loaded.emplace(path, loader(path)).first;
            }
            skin.Data = found->second;
        }
        // An absent field becomes an empty name, which Play later rejects as an animation that
        // cannot be played.
        auto optionalString = [&entry](std::string_view field) {
            return entry.Has(field) ? entry.String(field) : std::string();
        };
        skin.SkeletonSkin = optionalString("skeletonSkin");
        skin.Move = optionalString("move");
        skin.Die = optionalString("die");
        skin.Hit = optionalString("hit");
        skin.Spawn = optionalString("spawn");
        if (entry.Has("attacks")) {
            skin.Attacks = entry.StringArray("attacks");
        }
        skins.push_back(std::move(skin));
    }
    return skins;
}

const std::vector<BossRendererSkin::Config>& BossRenderer::SkinCache::Get(const JsonReader& data) {
    // Only the first successful call reads `data`; later calls get that result whatever they pass,
    // so one cache must serve one template.
    if (!_skins) {
        _skins = ReadSkins(data, _loader);
    }
    return *_skins;
}

std::shared_ptr<const engine::SkeletonData> BossRenderer::LoadSkeletonAsset(const std::string& assetPath) {
    return engine::SkeletonData::LoadFile(engine::Assets::Resolve(assetPath, {".json"}));
}

void BossRenderer::SetSkin(MonsterSkin skin) {
    _skin = skin;
    _rendererSkin = nullptr;
    for (const auto& entry : _mapSkinRenderer) {
        // If two sets name the same kind, the first is shown and the later ones stay hidden.
        const bool active = _rendererSkin == nullptr && entry->GetConfig().Skin == skin;
        entry->GetNode().SetActive(active);
        if (active) {
            _rendererSkin = entry.get();
        }
    }
    _pending = false;
    _onComplete = nullptr;
    // Raising the id makes a one-shot still running on the previous set stale: its completion
    // reaches Finish and is ignored, and its callback, cleared above, never runs.
    ++_playId;
    PlayMove();
}

void BossRenderer::SetDirection(MoveDirection direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    // A one-shot animation keeps playing; the move animation picks up the new facing when it resumes.
    if (_rendererSkin != nullptr && _rendererSkin->Player() != nullptr &&
        _rendererSkin->Player()->CurrentAnimation() != _rendererSkin->GetConfig().Move) {
        return;
    }
    PlayMove();
}

void BossRenderer::PlayMove() {
    if (_rendererSkin != nullptr) {
        _rendererSkin->Play(_rendererSkin->GetConfig().Move, true, FacingScale(), {});
    }
}

void BossRenderer::PlayHit(std::function<void()> onComplete) {
    PlayOnce(_rendererSkin != nullptr ? std::string_view(_rendererSkin->GetConfig().Hit) : std::string_view(),
             true, std::move(onComplete));
}

void BossRenderer::PlayAttack(std::function<void()> onComplete) {
    std::string_view name;
    if (_rendererSkin != nullptr && !_rendererSkin->GetConfig().Attacks.empty()) {
        const std::vector<std::string>& attacks = _rendererSkin->GetConfig().Attacks;
        const auto count = static_cast<int32_t>(attacks.size());
        int32_t index = _picker ? _picker(count) : 0;
        // An index outside the list falls back to the first attack: with 3 attacks, 0 to 2 are
        // used as given, while 3 or -1 becomes 0.
        if (index < 0 || index >= count) {
            index = 0;
        }
        name = attacks[static_cast<size_t>(index)];
    }
    PlayOnce(name, true, std::move(onComplete));
}

void BossRenderer::PlaySpawn(std::function<void()> onComplete) {
    PlayOnce(
        _rendererSkin != nullptr ? std::string_view(_rendererSkin->GetConfig().Spawn) : std::string_view(),
        true, std::move(onComplete));
}

void BossRenderer::PlayDie(std::function<void()> onComplete) {
    PlayOnce(_rendererSkin != nullptr ? std::string_view(_rendererSkin->GetConfig().Die) : std::string_view(),
             false, std::move(onComplete));
}

void BossRenderer::PlayOnce(std::string_view name, bool resumeMove, std::function<void()> onComplete) {
    // The id is taken before the play starts and captured by its completion. If an attack has id 4
    // and a hit replaces it with id 5, a late completion carrying 4 no longer matches and cannot
    // end the hit.
    const uint32_t id = ++_playId;
    _pending = false;
    _resumeMove = resumeMove;
    _onComplete = std::move(onComplete);
    // Small enough to be held without a heap allocation: a boss attacks every few seconds.
    auto finish = [this, id] { Finish(id); };
    // Calling Finish right here would run the callback before the caller's own play call had
    // returned, so the failure is only noted and Advance completes it.
    if (_rendererSkin == nullptr || !_rendererSkin->Play(name, false, FacingScale(), finish)) {
        _pending = true;
    }
}

void BossRenderer::Finish(uint32_t id) {
    if (id != _playId) {
        return;
    }
    // The callback is taken out of the member first because it may start another one-shot, which
    // assigns _onComplete while the callback is still executing. The move animation is resumed
    // before the call for a similar reason: resumed afterwards, it would replace whatever
    // animation the callback had just started.
    std::function<void()> onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (_resumeMove) {
        PlayMove();
    }
    if (onComplete) {
        onComplete();
    }
}

void BossRenderer::Advance(float delta) {
    if (_pending) {
        // The flag is cleared before Finish because the callback may request another animation
        // that cannot play, which sets it again; clearing it afterwards would lose that
        // completion. The new request then waits for the following Advance.
        _pending = false;
        Finish(_playId);
    }
    if (_rendererSkin != nullptr) {
        _rendererSkin->Advance(delta);
    }
}

std::string BossRenderer::CurrentAnimation() const {
    if (_rendererSkin == nullptr || _rendererSkin->Player() == nullptr) {
        return {};
    }
    return _rendererSkin->Player()->CurrentAnimation();
}

float BossRenderer::ScaleX() const {
    if (_rendererSkin == nullptr || _rendererSkin->Player() == nullptr) {
        return 1.0f;
    }
    return _rendererSkin->Player()->ScaleX();
}

}  // namespace game
