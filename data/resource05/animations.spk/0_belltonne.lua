-- The six clips of the bell songs: notes of the sound effects' sheets rising over the picture,
-- each clip a little longer and fuller than the one before.

-- The effect sheets Bl_Sound1, Bl_Sound2 and Bl_Sound3.
local notes = { 156, 157, 158 }

function registerAnimationClip()
    for song = 0, eClip.Max - 1 do
        local clip = AnimSys.get_clip(song)
        AnimSys.clear_clip(clip)
        local count = 3 + song
        for n = 1, count do
            local x = 640 + (n - (count + 1) / 2) * 110
            local effect = notes[(n - 1) % #notes + 1]
            AnimDef.rising_note(clip, effect, x, 520, 160 + 20 * song, (n - 1) * 6, 45 + 5 * song)
        end
    end
end
