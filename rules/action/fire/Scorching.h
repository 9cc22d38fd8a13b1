#pragma once
// What fire does to an actor's belongings: food and other bakeable items bake, tags lose charges,
// frozen items thaw. The ItemProtection and TakeInFire seals keep everything but the thawing off.

class CActor;

// Whether the actor's equipment keeps its belongings from burning.
bool IsFireProof(const CActor& actor);
// The burn-out's chances: a tag loses 0..5 charges with 10 % (and is spent at 0), any other
// bakeable item bakes with 5 %. Unless fire-proof; then every frozen item thaws.
void BurnBelongings(CActor& actor);
// A blast bakes every bakeable item (no chance), unless fire-proof; then every frozen item thaws.
void ScorchBelongings(CActor& actor);
