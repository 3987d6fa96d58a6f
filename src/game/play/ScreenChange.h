// What a change of the screen's size or a rotation does to play: a stripe being drawn is let go
// as a release short of its finish would let it go (it runs back to its dot), but without a
// judgement: no mistake is counted and no fail sound plays, since the player did not let go.
// Nothing of it stays on screen (the match ring, the tip's marks). Session::step applies it
// whenever the screen it steps on is not the last one's, so every front end gets it.
#pragma once

class PlayFlow;

// True when a drag was being drawn and has been let go.
bool dropDragOnScreenChange(PlayFlow& flow);
