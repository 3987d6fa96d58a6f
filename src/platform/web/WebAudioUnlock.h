// Browsers keep a page's audio suspended until the person touches, clicks or types: resume the
// game's audio contexts on each such gesture until they run.
#pragma once

void resumeAudioOnFirstGesture();
