/*
 * Defines the interface's virtual destructor out of line, nothing more.
 */
#include "terminalhost.h"

TerminalHost::~TerminalHost() = default;
