// The kernel functions of messages, text entry, files, saved games, drives, configuration
// values, small key-value tables and the host system (KernelCallsHost.cpp, and FileIO in
// KernelCallsFile.cpp). Each follows the convention of KernelCall.h.
//
// Script values are outside input: a refused call answers 0 and changes nothing. No
// script starts a program, loads a library or opens help.
#pragma once

#include <cstdint>
#include <string_view>

// clang-format off
void KMessage(uint16_t* args);
void KEditText(uint16_t* args);
void KInputText(uint16_t* args);
void KFileIO(uint16_t* args);
void KSave(uint16_t* args);
void KDeviceInfo(uint16_t* args);
void KGetConfig(uint16_t* args);
void KTable(uint16_t* args);
void KWinHelp(uint16_t* args);
void KMessageBox(uint16_t* args);
void KWinExec(uint16_t* args);
void KWebConnect(uint16_t* args);
void KWinDLL(uint16_t* args);
// clang-format on

// Puts a text into the block of a caller's handle (a string object's data): the block is
// first grown to at least reserve bytes, then holds the text, cut to fit, and is shrunk
// to the text when asked. A handle that is no valid block takes nothing; false then.
bool StoreText(uint16_t handle, std::string_view text, uint32_t reserve, bool shrink);

// Closes the files FileIO opened and forgets them.
void CloseScriptFiles();
// The same and frees the tables (the end of the machine, and tests).
void ResetHostKernelState();
