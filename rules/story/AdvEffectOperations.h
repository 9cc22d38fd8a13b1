#pragma once
// The screen-effect operations of the Adv table (rules/story/AdvCommand.h), laid over the scene's
// pictures until the scene reads on: reading on (or a wait ending) moves each to its end, and the
// rule passes switch off. Rules are texture slots of the story image catalogue. None yields;
// Adv.wait_animation() waits for them.
//   Adv.tone(cb, cr, strength [, seconds])
//       tones the scene towards the strength (0 none, 1 only the tint's colour, a grey picture
//       with a tint of 0, 0), tinted by the colour differences (cb, cr);
//   Adv.negative(on)
//       inverts the scene's colours;
//   Adv.blur(strength [, seconds])
//       blurs the scene towards the strength (its spread in pixels; 0 none);
//   Adv.back_colour(rule, r, g, b [, vague [, seconds]])
//       fades the scene to the colour (0..1) along the rule picture, its darker parts first, over
//       the seconds (negative: from the colour back to the scene); once read on, the screen stays
//       covered in the colour until Adv.fade("in", ...);
//   Adv.rule_alpha(rule [, vague [, seconds]])
//       fades the whole scene out along the rule over the floor beneath it (negative seconds: in).

struct lua_State;

// Adds the operations to the table on the top of L's stack.
void RegisterAdvEffectOperations(lua_State* L);
