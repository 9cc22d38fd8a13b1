#include "character/Characters.h"

void AddBasicStrike(IActorImpl&) {}
