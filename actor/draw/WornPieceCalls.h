#pragma once
// The deferred calls of a pose that needs the actor's hands (a throw, a shot): the worn pieces are
// hidden as the pose starts and shown again when it has played.

class CActor;
class ICommand;

ICommand* HideWornPieces(CActor& actor);
ICommand* ShowWornPiecesAt(CActor& actor, float time);
