/*
 * Turns a skin and a facing into a playing skeleton animation. The setters store the new value and
 * call Restart, which, like PlayDie, picks the names from the skin's look and leaves the choice by
 * facing to Play. They all reach the skeleton through CurrentSlot, which builds it on first use.
 * The slots run parallel to the shared looks, so one skin value indexes both.
 */
#include "game/actors/monsters/monster_renderer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/core/record_fields.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/view/skeleton_renderer.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

// Lets Animation() return a reference even when the current skin has no slot built.
const AnimationHelper kNoAnimation;

}  // namespace

MonsterRendererSkin MonsterRendererSkin::Named(std::shared_ptr<const engine::SkeletonData> data,
                                               std::string_view name) {
    return MonsterRendererSkin{
        .Data = std::move(data),
        .Skin = std::string(name),
        .MoveSide = fmt::format("{} move side", name),
        .MoveUp = fmt::format("{} move up", name),
        .MoveDown = fmt::format("{} move down", name),
        .DieSide = fmt::format("{} die side", name),
        .DieUp = fmt::format("{} die up", name),
        .DieDown = fmt::format("{} die down", name),
    };
}

std::vector<MonsterRendererSkin> MonsterRenderer::LooksFromSkeleton(
    const std::shared_ptr<const engine::SkeletonData>& data) {
    std::vector<MonsterRendererSkin> looks;
    // Looks are pushed in value order from 0, so the index equals the skin value, as CurrentSlot
    // needs; BossForest itself is left out.
    for (int32_t value = 0; value < static_cast<int32_t>(MonsterSkin::BossForest); ++value) {
        const std::optional<std::string_view> name = brenvik::EnumNameOf(static_cast<MonsterSkin>(value));
        looks.push_back(MonsterRendererSkin::Named(data, name.value_or("")));
    }
    return looks;
}

MonsterRenderer::MonsterRenderer(engine::Node& node, const engine::ViewContext* view,
                                 std::vector<MonsterRendererSkin> renderers)
    : MonsterRenderer(node, view,
                      std::make_shared<const std::vector<MonsterRendererSkin>>(std::move(renderers))) {}

MonsterRenderer::MonsterRenderer(engine::Node& node, const engine::ViewContext* view, MonsterLooks renderers)
    : engine::Behaviour(node), _view(view), _renderers(std::move(renderers)) {
    // Has to come before the slots are sized, which dereferences the pointer.
    if (_renderers == nullptr) {
        throw std::invalid_argument("renderers");
    }
    SetReceivesUpdates(false);
    // The slots are not resized after this, so the pointers CurrentSlot hands out stay valid.
    _slots.resize(_renderers->size());
}

// Null for a negative skin, one past the table or one without skeleton data: with 14 looks, value
// 13 can have a slot and 14 cannot. A null Node marks a slot not built yet, so skins that are not
// used cost no skeleton.
MonsterRenderer::Slot* MonsterRenderer::CurrentSlot() {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(_skin));
    if (static_cast<int32_t>(_skin) < 0 || index >= _renderers->size() ||
        (*_renderers)[index].Data == nullptr) {
        return nullptr;
    }
    Slot& slot = _slots[index];
    if (slot.Node == nullptr) {
        const MonsterRendererSkin& look = (*_renderers)[index];
        slot.Node = &GetNode().CreateChild(look.Skin);
        if (_view != nullptr) {
            slot.Helper = AnimationHelper(
                slot.Node->AddBehaviour<engine::SkeletonRenderer>(*_view, look.Data).Animation());
        } else {
            // No SkeletonRenderer exists here to supply a player, so the slot owns the one its
            // helper is given.
            slot.HeadlessPlayer = std::make_unique<engine::SkeletonAnimation>(look.Data);
            slot.Helper = AnimationHelper(*slot.HeadlessPlayer);
        }
        if (!look.Skin.empty()) {
            slot.Helper.SetSkin(look.Skin);
        }
    }
    return &slot;
}

// Going from skin 2 to 5 hides slot 2 in the loop, then CurrentSlot builds slot 5 if it is new.
// _skin is stored first because CurrentSlot reads it. A skin without a look hides every built slot
// and plays nothing.
void MonsterRenderer::SetSkin(MonsterSkin skin) {
    _skin = skin;
    const auto shown = static_cast<std::size_t>(static_cast<int32_t>(skin));
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].Node != nullptr) {
            _slots[i].Node->SetActive(i == shown);
        }
    }
    if (Slot* slot = CurrentSlot()) {
        slot->Node->SetActive(true);
    }
    Restart();
}

// The early return keeps a repeated facing from throwing the running animation back to its start.
void MonsterRenderer::SetDirection(MoveDirection direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    Restart();
}

void MonsterRenderer::Restart() {
    // A slot that is not null proves that _skin is a valid index into the looks.
    if (CurrentSlot() != nullptr) {
        const MonsterRendererSkin& look =
            (*_renderers)[static_cast<std::size_t>(static_cast<int32_t>(_skin))];
        Play(look.MoveSide, look.MoveUp, look.MoveDown, true);
    }
}

void MonsterRenderer::PlayDie() {
    if (CurrentSlot() != nullptr) {
        const MonsterRendererSkin& look =
            (*_renderers)[static_cast<std::size_t>(static_cast<int32_t>(_skin))];
        Play(look.DieSide, look.DieUp, look.DieDown, false);
    }
}

// Each case sets the scale as well, since the helper is reused: the -1 left by Right would
// otherwise still mirror a following Up or Left. An unexpected facing is treated as Left.
void MonsterRenderer::Play(const std::string& side, const std::string& up, const std::string& down,
                           bool loop) {
    Slot* slot = CurrentSlot();
    if (slot == nullptr) {
        return;
    }
    switch (_direction) {
        case MoveDirection::Up:
            slot->Helper.Play(up, loop);
            slot->Helper.SetScaleX(1.0f);
            break;
        case MoveDirection::Down:
            slot->Helper.Play(down, loop);
            slot->Helper.SetScaleX(1.0f);
            break;
        case MoveDirection::Right:
            slot->Helper.Play(side, loop);
            slot->Helper.SetScaleX(-1.0f);
            break;
        case MoveDirection::Left:
        default:
            slot->Helper.Play(side, loop);
            slot->Helper.SetScaleX(1.0f);
            break;
    }
}

// Being const, it builds no slot: a new renderer gives the empty helper until a call such as
// SetSkin or PlayDie has built one.
const AnimationHelper& MonsterRenderer::Animation() const {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(_skin));
    if (static_cast<int32_t>(_skin) < 0 || index >= _slots.size() || _slots[index].Node == nullptr) {
        return kNoAnimation;
    }
    return _slots[index].Helper;
}

bool MonsterRenderer::IsShown(MonsterSkin skin) const {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(skin));
    if (static_cast<int32_t>(skin) < 0 || index >= _slots.size() || _slots[index].Node == nullptr) {
        return false;
    }
    return skin == _skin && _slots[index].Node->IsActiveSelf();
}

}  // namespace game
