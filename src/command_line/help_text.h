// What --help prints: the usage, every option, in Russian (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

// `program_name` as the user started it, shown as VisibleText shows it.
std::string HelpText(std::string_view program_name);

}  // namespace astroclock
