// What the script layer stands in the sections of a kernel save: the globals guard (the
// script machine's globals block is unlocked while the kernel state is written or read,
// so the memory section takes it, and locked again afterwards), the class-table list and
// the script list; and the restart of the machine after a restore.
#pragma once

// Start-up: registers the three and sets the save engine's restart hook.
void InstallScriptSaveSections();
// Tear-down: takes them back.
void RemoveScriptSaveSections();
