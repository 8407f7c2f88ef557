/*
 * Defines the program's one identity, whose name also heads start-up errors.
 */
#include "forms/Toolkit.h"

const ProgramIdentity TheProgram{
    .Name = "pZorbix",
    .DesktopId = ZORBIX_APP_ID,
    .Icon = ZORBIX_ICON_RESOURCE,
};
