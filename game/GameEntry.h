// The game's entry and the window hooks the kernel calls. The role-playing game is not
// built yet: the entry shows the game window with the start-up picture and runs the
// message loop until the window is closed.
#pragma once

#include "winapi/WinTypes.h"

int GameMain(int count, char** table);
void GameCloseHook(int screen);
void GameSizeHook(int screen, int code);
void GameActivateHook();
void GameDeactivateHook();
void GameKeyMenuHook();
// Shows picture 100 through a plane over the graphics root's main screen and puts the
// frame out; false (nothing shown) without a graphics root, a main screen or the picture.
bool ShowStartPicture();
// The start screen's answer to a message of its loop: a left click plays the interface
// click, Enter (key down) plays the demo movies; true when the message was one it answers.
bool StartScreenMessage(const MSG& message);
// The demo show: the installation's movies in turn through the service object's movie
// operations (VMD 1000, VMD 1001, then "DEMO.AVI" of the movie folder), each centred on the
// screen; Escape ends the movie playing and the show. The start picture shows again after.
// How many movies played to their end (those that would not open are passed over).
int PlayDemoMovies();
// Puts the entry and the hooks into the kernel's services.
void InstallGameEntry();
