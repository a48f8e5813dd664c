// The numbers of the kernel's messages in the message file "MORVEK.ERR". Numbered fatal
// reports and numbered alerts (the kAlert questions) take one of these; each value is the
// number of its entry in the message file and never changes.
#pragma once

enum FatalError : int {
    kFatalReportPreface = 25, // the lines that open the panic text of a fatal report
    // A Save kernel call's sub-function above 9.
    kFatalNoSuchSaveFunction = 27,
    // DoAudio's sub-function is none of its own.
    kAlertNoSuchAudioFunction = 29,
    kFatalMusicPlayerNotStarted = 31,
    kFatalBadLanguage = 33, // the configured language is none the game knows
    // A Message kernel call's sub-function is none of its own.
    kFatalNoSuchMessageFunction = 34,
    // InitBresen's search for a step found none.
    kFatalBresenhamStepLoop = 35,
    kFatalTooManyTimerHandlers = 32,
    kFatalReturnIntoFreedCode = 36, // a script return frame into code being freed
    kFatalMessageResourceTooOld = 37,
    kFatalMessageReferenceTooDeep = 38, // deeper than a message cursor holds keys
    kFatalMessageStackFull = 39,
    kFatalMessageStackEmpty = 40,
    kFatalNoSuchDispatchEntry = 43, // a script's dispatch index not below its count
    kFatalClassNotDefined = 46,     // a class's script loaded but did not define it
    kFatalBadOpcode = 44,           // a script opcode that is none
    kFatalNotAnObject = 47,         // a handle that is not a script object
    kFatalNoSuchSelector = 48,      // no object of a receiver's chain has the selector
    kFatalScriptHasClones = 52,     // a script disposed while objects of it still live
    kFatalScreenItemNotInPlane = 54,
    kFatalNoSuchPictureCel = 60,
    kFatalViewPaletteChanged = 63, // a view's image palette replaced or changed behind it
    kFatalRectListFull = 69,
    kFatalBadMemoryHandle = 76,
    kFatalCursorEndWithoutBegin = 87,
    kFatalConfigFileNotOpened = 92,
    kFatalTitledBoxWithoutTitle = 93,
    kFatalNoListItemThere = 95, // a list index past its items
    kFatalResourceTypeNotLoadable = 98,
    kFatalResourceNotRead = 99,
    kFatalNoResourceFileOpen = 104,
    kFatalResourceFileOfOtherType = 105,
    kFatalNoSuchPlane = 107,
    kFatalNoPlaneForScreenItem = 108,
    kFatalNoSuchLineOrPolygon = 111,
    kFatalPolygonTooFewPoints = 114,
    kFatalTooManyAvoidPolygons = 115,
    kFatalPathTooLong = 116,
    kFatalMergeInputTooLong = 118, // the polygon to merge has too many points
    kFatalTooManyMergeCrossings = 119,
    kFatalMergedPolygonTooLong = 120,
    kAlertObjectBlockNotSaved = 121,        // an object's block: save the game without it?
    kAlertLockedBlockNotSaved = 122,        // a locked block: save the game without it?
    kFatalRestoreOverPersistentBlock = 123, // a restored block would replace a persistent one
    kAlertNotAList = 126,                   // a kernel list function given no list or node
    kFatalNoSuchClass = 128,                // a class number not below the class count
    kAlertZeroLengthTransition = 129,
    kFatalPlaneAlreadyScrolling = 132,
    kFatalPlaneScrollsBothWays = 133,
    kFatalCompressedDataDamaged = 140, // input left over or no end marker
    kFatalCompressedDataShort = 141,
    kFatalVolumeHoldsOtherNumber = 142, // the volume's entry holds a different resource number
    kFatalMoviePlacement = 144,         // the movie device could not measure or place a movie
};
