-- Helpers of the clip scripts in animations.spk (this package runs first, in the same state).

AnimDef = {}

-- A new image of the clip at (x, y), drawn at the priority (ScreenEffect by default), held at its
-- full size and opacity: an image's outputs are the sums of its tracks, so an image without
-- scale and alpha tracks would be invisible.
function AnimDef.shown_image(clip, file, index, x, y, priority)
    local image = AnimSys.add_image(clip, file, index)
    AnimSys.image_set_location(image, x, y)
    AnimSys.image_set_priority(image, priority or eDrawPriority.ScreenEffect)
    AnimSys.image_add_pose(image, 30, Target.ScaleX, Ipolate.Immediate, 1, 0, 1, 0)
    AnimSys.image_add_pose(image, 30, Target.ScaleY, Ipolate.Immediate, 1, 0, 1, 0)
    AnimSys.image_add_pose(image, 30, Target.Alpha, Ipolate.Immediate, 1, 0, 1, 0)
    return image
end

-- Plays the cells of a 256-pixel effect sheet of 64 x 64 cells at the rate.
function AnimDef.sheet_cells(image, fps, first, last)
    AnimSys.image_add_sprite(image, fps, 0, 256, 64, 64, first, last)
end

-- A note that rises by `rise` pixels and fades out over `frames` frames at 30 per second, starting
-- `delay` frames late.
function AnimDef.rising_note(clip, effect, x, y, rise, delay, frames)
    local image = AnimDef.shown_image(clip, eRsrcFile.Effect, effect, x, y)
    AnimDef.sheet_cells(image, 20, 0, 15)
    AnimSys.image_add_pose(image, 30, Target.PosY, Ipolate.EaseOut, -rise, delay, delay + frames, 0)
    AnimSys.image_add_pose(image, 30, Target.Alpha, Ipolate.EaseIn, -1, delay + frames / 2, delay + frames, 0)
    AnimSys.image_add_pose(image, 30, Target.Angle, Ipolate.Linear, 0.5, delay, delay + frames, 0)
    return image
end
