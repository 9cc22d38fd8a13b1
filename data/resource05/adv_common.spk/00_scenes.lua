-- The story scenes the scene recollection replays. Each scene is a global function that fills the
-- story player through the table Adv (see rules/story/AdvCommand.h) and ends when it returns.

function scene00a_start()
    Adv.clear_colour(0.12, 0.10, 0.18)
    Adv.line("今日も拠点は静かね。", "オンブリーヌ")
    Adv.line("静かすぎて退屈なくらいさ。", "ヴェンドラ")
    local answer = Adv.choice("散歩にでも行く？", {"行く", "やめておく"}, "オンブリーヌ")
    if answer == 1 then
        Adv.line("じゃあ、少しだけね。", "オンブリーヌ")
    else
        Adv.line("……それが一番いいのよ。", "オンブリーヌ")
    end
end

function scene00b_start()
    Adv.clear_colour(0.20, 0.06, 0.06)
    Adv.se(1011)
    Adv.wait(0.5)
    Adv.line("洞窟の奥で何かが動いたらしい。", "ヴェンドラ")
    Adv.line("騒がしくなりそうね。", "オンブリーヌ")
end
