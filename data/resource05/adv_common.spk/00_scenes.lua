-- The story scenes the scene recollection lists (the game's story player refuses them; the tests
-- that drive the player play them through). Each scene is a global function that fills the
-- story player through the table Adv (see rules/story/AdvCommand.h,
-- rules/story/AdvPictureOperations.h and rules/story/AdvEffectOperations.h) and ends when it returns. Texture slots are the entries of
-- adventure.cat (tools/images/StoryPictures.h).

local BASE_DAY, BASE_EVENING, RULE_DIAGONAL, SPARKLES = 0, 1, 2, 9
local ENDING_MOVIE = 5

-- A character of two poses (slots first and first + 1) and two faces (slot first + 2).
local function character(first)
    local face = {100, 30, 260, 190}
    return {
        poses = {{slot = first, w = 360, h = 600, face = face}, {slot = first + 1, w = 360, h = 600, face = face}},
        faces = {{slot = first + 2, rect = {0, 0, 160, 160}}, {slot = first + 2, rect = {160, 0, 320, 160}}},
    }
end
local VENDRA, OMBELINE = character(3), character(6)

-- The scenes' voices (data/resource06/voices.txt).
local VOICE = 3200

-- Tween targets and curves.
local X, Y, ALPHA = 0, 1, 5
local EASE_OUT, WIGGLE = 3, 5

function scene00a_start()
    Adv.rule_alpha(RULE_DIAGONAL, 0.2, -0.6)
    Adv.bg(BASE_DAY)
    Adv.stand(1, OMBELINE, 380)
    Adv.stand(2, VENDRA, 1100)
    Adv.stand_tween(2, {target = X, curve = EASE_OUT, value = -200, start = 0, finish = 0.5})
    Adv.line("今日も拠点は静かね。", "オンブリーヌ", VOICE)
    Adv.pose(2, 2)
    Adv.stand_front(1)
    Adv.line("静かすぎて退屈なくらいさ。", "ヴェンドラ", VOICE + 1)
    local answer = Adv.choice("散歩にでも行く？", {"行く", "やめておく"}, "オンブリーヌ")
    Adv.bg(BASE_EVENING, {mode = "fade", time = 1.0})
    if answer == 1 then
        Adv.face(1, 2)
        Adv.line("じゃあ、少しだけね。", "オンブリーヌ", VOICE + 2)
    else
        Adv.stand_tween(1, {target = X, curve = WIGGLE, value = 12, period = 0.4, start = 0, finish = 0.8})
        Adv.line("……それが一番いいのよ。", "オンブリーヌ", VOICE + 3)
    end
    Adv.fade("out", 0.5)
    Adv.wait_animation()
end

function scene00b_start()
    Adv.bg(BASE_EVENING)
    Adv.bg(BASE_DAY, {mode = "rule", time = 1.0, rule = RULE_DIAGONAL, vague = 0.2})
    Adv.jingle(0)
    Adv.wait(0.5)
    Adv.stand(1, VENDRA, 640, 120)
    Adv.stand_tween(1, {target = Y, curve = EASE_OUT, value = -120, start = 0, finish = 0.4})
    Adv.wait_animation("stand", 1)
    local sparkle = Adv.image(SPARKLES, 640, 200, 64, 64)
    Adv.frames(sparkle, {w = 64, h = 64, first = 0, last = 7, columns = 4, time = 0.08}, true)
    Adv.tween(sparkle, {target = ALPHA, curve = 1, value = -0.5, start = 0, finish = 1.0})
    Adv.wait_animation("image", sparkle)
    Adv.line_nowait("……", "ヴェンドラ")
    Adv.negative(true)
    Adv.wait(0.1)
    Adv.negative(false)
    Adv.tone(-0.1, 0.1, 0.8, 0.5)
    Adv.blur(1.5, 0.5)
    Adv.line("洞窟の奥で何かが動いたらしい。", "ヴェンドラ", VOICE + 4)
    Adv.tone(0, 0, 0, 0.3)
    Adv.blur(0, 0.3)
    Adv.unstand(1)
    Adv.stand(3, OMBELINE, 640)
    Adv.line("騒がしくなりそうね。", "オンブリーヌ", VOICE + 5)
    Adv.back_colour(RULE_DIAGONAL, 1, 1, 1, 0.2, 1.0)
    Adv.wait_animation()
    Adv.movie(ENDING_MOVIE)
end
