/*
 * Holds the program's one shared level, constructed on first call.
 */
#include "CurrentLevel.h"

CurrentLevel& TheCurrentLevel() {
    static CurrentLevel level;
    return level;
}
