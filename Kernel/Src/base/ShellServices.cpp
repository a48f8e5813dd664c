/*
 * Defines the one shared service table, its entries starting out null.
 */
#include "ShellServices.h"

ShellServices gShellServices;
