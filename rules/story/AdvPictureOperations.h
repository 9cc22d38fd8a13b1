#pragma once
// The picture operations of the Adv table (rules/story/AdvCommand.h). Texture slots are numbers of
// the story image catalogue's entries; images are numbered from 1 in the order they were made;
// standing-picture positions are 1 to 4. Only wait_animation and movie yield.
//   Adv.bg(slot [, {mode = "fade" | "rule", time = s, rule = slot, vague = v}])
//       the background (1280 x 720) changes to the slot's picture: at once, by a cross-fade or along
//       the rule picture; a background that shows nothing yet changes at once;
//   Adv.bg_tween(key), Adv.tween(image, key [, restart]), Adv.stand_tween(position, key)
//       adds a tween key {target = 0..7, curve = 0..7, value =, start = s, finish = s, period = s,
//       loop = bool} (targets: x, y, rotation, scale x, scale y, alpha, source x, source y); an
//       image's set starts over once every key is done when restart is true;
//   Adv.image(slot, x, y, width, height [, priority]) -> image
//       an image of the slot's picture's top left width x height centred at (x, y); higher
//       priorities are drawn first, from 0x8000 behind the standing pictures; nil once 256 exist;
//   Adv.frames(image, {w =, h =, first =, last =, columns =, time = s} [, loop])
//       appends a run of the sheet's cells to the image's frame animation;
//   Adv.stand(position, {poses = {{slot =, w =, h =, face = {l, t, r, b}}, ...},
//                        faces = {{slot =, rect = {l, t, r, b}}, ...}}, x [, y])
//       a standing picture at x, its feet at y (0: the screen's bottom), in its first pose and face;
//   Adv.pose(position, pose [, face]), Adv.face(position, face)
//       changes pose and face (from 1); what they replace fades out over half a second;
//   Adv.unstand(position)
//       the standing picture leaves;
//   Adv.stand_front(position)
//       the standing picture is drawn over the others (drawn from position 1 to 4 at the start);
//   Adv.wait_animation(["stand", position | "image", image])
//       waits until the standing picture's (or the image's, or else every picture's) moves that do
//       not loop are over (decide or skip cut it short) and yields;
//   Adv.fade("in" | "out", seconds [, r, g, b])
//       the player's own fade over the pictures, from the colour (0..1, black by default) or to it;
//       reading on completes it;
//   Adv.movie(movie)
//       plays movie `movie` (5: the ending) over the whole screen until it ends or the end button
//       cuts it short, and yields; nothing when it cannot be opened.

struct lua_State;

// Adds the operations to the table on the top of L's stack.
void RegisterAdvPictureOperations(lua_State* L);
