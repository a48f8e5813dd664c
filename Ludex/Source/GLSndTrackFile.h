// The reader of sound-track text files. Each line starts with a keyword and gives numbers:
//   SOUND sample [volume [mode [pan [chance]]]]
//   WAIT seconds [range [mode [chance]]]
//   PRS sample [chance [volume [pan]]]      (consecutive lines form one random group)
//   PLAY                                    (the track starts)
// Tokens are separated by commas, spaces and tabs; a line ends at a line feed, and the
// carriage returns before it belong to the line end. A line longer than 119 characters is
// taken in pieces of 119, each read as a line. A line without a token ends the file; a
// line with another first token is skipped.
#pragma once

class GLSndTrack;

// Reads the file through the kernel's file operations into the track; a file that cannot
// be opened adds nothing.
void ReadSndTrackFile(GLSndTrack& track, const char* path);
