/*
 * Turns level steps into attack requests: the scheduled callback looks up the bound model when it
 * fires, so binding comes before the timer update.
 */
#include "game/actors/bosses/boss_attack_strategy.h"

namespace game {

BossAttackStrategy::BossAttackStrategy(float interval) {
    _schedule.Schedule(interval, [this](int32_t) {
        if (_model != nullptr) {
            _model->SetAttack(true);
        }
    });
}

void BossAttackStrategy::Process(IMonster& monster, float delta) {
    if (!_bound) {
        _bound = true;
        _model = dynamic_cast<Boss::BossModel*>(&monster);
    }
    _schedule.ProcessUpdate(delta);
}

}  // namespace game
