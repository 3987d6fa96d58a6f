// Browsers keep a page's audio suspended until the person touches, clicks or types: resume the
// game's audio contexts on each such gesture until they run.
#pragma once

void resumeAudioOnFirstGesture();

// A hidden page's audio is suspended; on return it resumes (or waits for the next gesture when
// the browser wants one first).
void suspendAudio();
void resumeAudio();
