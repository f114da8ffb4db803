#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// The addresses the program hands to the desktop opener come from the build and from the user's settings file, which
// anyone who can write that file controls. The opener runs whatever it is given (a file: URL of an executable, a bare
// path, an option-like "-..." text, a mailto: with extra recipients or attachments), so only these two forms pass:

// An http or https URL with a host name, no user part and nothing but printable ASCII; returned as given, without
// surrounding blanks. Anything else: nothing.
std::optional<std::string> WebAddress(std::string_view text);

// One plain mail address (local@domain, no name, no brackets, no query); returned as given, without surrounding
// blanks. The program adds "mailto:" and its own subject and body. Anything else: nothing.
std::optional<std::string> MailAddress(std::string_view text);

}  // namespace quillet
