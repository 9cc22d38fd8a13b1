#pragma once
// The scene operations: the global table Adv, through which a story scene fills its player.
//   Adv.line(text [, speaker [, voice]])  shows a line with the speaker's name plate and plays its
//                                         voice (a voice number, or none); waits until it is read;
//   Adv.line_nowait(text [, speaker [, voice]])
//                                         the same, going on by itself a second after it is shown
//                                         (and its voice is over, with the voice wait on);
//   Adv.choice(question, {choice, ...} [, speaker])
//                                         shows the question with two to four choices (more are
//                                         refused) and answers the chosen one's number, from 1;
//   Adv.wait(seconds)                     waits (decide or held skip cut the wait short);
//   Adv.se(id [, delay]), Adv.jingle(id [, delay]), Adv.voice(id [, delay])
//                                         play a sound effect, jingle or voice `delay` seconds
//                                         from now;
//   Adv.set_flags(bits), Adv.clear_flags(bits)
//                                         the scene's flags: 0x008 no fade-in at its end, 0x010
//                                         waits that cannot be cut short, 0x040 no message window
//                                         (its lines drawn bare); other bits are ignored;
//   Adv.clear_colour(r, g, b)             clears the screen to the colour (0..1) before the scene
//                                         draws over the floor;
// and the picture operations of rules/story/AdvPictureOperations.h and the screen effects of
// rules/story/AdvEffectOperations.h.
// Outside a scene (another thread, or a visit without a player) an operation does nothing and
// never yields, but a line goes to the message log as 「…」 after its speaker's name.

#include "rules/story/AdvPlayer.h"
#include "script/ScriptCommand.h"

class AdvCommand final : public ScriptCommandBase<AdvCommand> {
public:
    static constexpr const char* kName = "AdvCommand";

    // Creates the global table Adv. Always true.
    bool Register(lua_State* L) override;
    // The player the operations fill; null leaves them without effect. It outlives the state's use.
    void SetPlayer(CAdvPlayer* player) { player_ = player; }

    // The player running a scene on L's thread; null when none does.
    static CAdvPlayer* ScenePlayerOf(lua_State* L);

private:
    CAdvPlayer* player_ = nullptr;
};
