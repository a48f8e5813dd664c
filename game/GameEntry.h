// The game's entry and the window hooks the kernel calls. The role-playing game is not
// built yet: the entry shows the game window with a still picture and runs the message
// loop until the window is closed.
#pragma once

int GameMain(int count, char** table);
void GameCloseHook(int screen);
void GameSizeHook(int screen, int code);
void GameActivateHook();
void GameDeactivateHook();
void GameKeyMenuHook();
// Puts the entry and the hooks into the kernel's services.
void InstallGameEntry();
