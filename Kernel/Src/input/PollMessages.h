// The kernel's one message pump and the pause of the game while it has no focus.
//
// PollMessages handles window messages at a limited rate, keeps the cursor and the audio
// fed, blocks while the game is paused and ends the program on WM_QUIT. PauseGame and
// ResumeGame stop and restart movies, sound and MIDI when the game loses or regains
// the focus; they act only while the game runs.
#pragma once

// 1 while paused: set only by PauseGame, cleared only by ResumeGame.
extern int gamePaused;
// 1 when the wave driver needs the rate limit even with MIDI on (set by the start-up).
extern int es688Driver;

void PollMessages();
void PauseGame();
void ResumeGame();

// Number of PollMessages calls in progress.
int PollDepth();
// Back to the start state: not paused, no poll time, no cursor set (tests).
void ResetMessagePoll();
