/*
 * Answers the effect seam by casting to CEffect and asking the host for removals. The casts are
 * unchecked, so the object's type must be tested beforehand, as EffectsFor does.
 */
#include "command/EffectCommandSeam.h"

#include "map/Effect.h"

void CEffectCommandSeam::KeepWhenDone(IGameObj& effect) {
    static_cast<CEffect&>(effect).SetRemoveWhenFinished(false);
}

float CEffectCommandSeam::FramesPerSecond(const IGameObj& effect) const {
    const EffectRow* row = FindEffectRow(static_cast<const CEffect&>(effect).GetEffectType());
    return row != nullptr ? row->framesPerSecond : 0.0f;
}

void CEffectCommandSeam::Remove(IGameObj& effect) {
    host_.RemoveEffect(effect);
}
