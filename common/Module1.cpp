/*
 * Gives the global declared extern in the header its storage.
 */
#include "Module1.h"

Module1Vars Module1;
