// The tween section of the engine benchmark: live tweens and path followers in every frame.
#pragma once

// Creates `tweens` objects, each running tweens back to back for ever (moves, scales, paths and
// fades, restarted from their completion callbacks), plus a few path followers. Call after
// World::Reset; the objects go with the next reset.
void SetUpTweenSection(int tweens = 1000);
