#pragma once

#include <iosfwd>
#include <string_view>

namespace playtest {

class Session;

/// Carries out one line of a script. False when the line is blank or only a comment. Throws
/// `Failure` for a line that makes no sense and for a command that fails.
bool RunCommand(Session& session, std::string_view line);

/// Carries out every line of `script`, writing and flushing the state after each command.
void RunScript(Session& session, std::istream& script, std::ostream& states);

}  // namespace playtest
