// The game logic's numbered errors (the entries of message 9999) and the modes of their
// report.
#pragma once

enum class FRPErrorCode : int {
    kWriteBack = 2,      // writing a record back failed (detail: the table's file name)
    kDiskFull = 3,       // not enough free disk space (no detail)
    kOpenTable = 11,     // opening a world table failed
    kInsertRecord = 13,  // inserting a record failed
    kRemoveRecord = 14,  // deleting a record or a file failed
    kUpdateRecord = 15,  // updating a record failed
    kMissingRecord = 16, // a record was not found, or is not of the type its reader needs
    kBadFolder = 19,     // a folder is not valid
};

enum class FRPErrorMode : int {
    kFatal = 0,   // the program ends
    kAskQuit = 1, // the player is asked, then the game's quit flag is set
    kNotice = 2,  // the caller goes on
};
