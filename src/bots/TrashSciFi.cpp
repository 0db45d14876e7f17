/*
 * Sets the trash's delay before its stopped event to the death clip's length plus a tuned extra,
 * once in Awake; without an animator only the extra remains.
 */
#include "bots/TrashSciFi.h"

#include "bots/BotsConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "trash/Trash.h"

namespace game {

void TrashSciFi::Awake() {
    _trash = gameObject().GetComponent<Trash>();
    auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true);
    _delay = (animator ? animator->ClipLength(_deathClip) : 0.0f) + BotsTuning::Of(GetWorld()).TrashBots.DeathExtraDelay;
    if (_trash) _trash->CommonItems().StoppedEventSendingDelay = _delay;
}

}  // namespace game
