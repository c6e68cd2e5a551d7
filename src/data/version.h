// The version line: printed on the user's screen at start, and its first
// seven characters sign the configuration file.
#pragma once

#include <string_view>

#include "cp866/cp866.h"
#include "data/project_version.h"

namespace astroclock {

using namespace std::string_view_literals;

// One line, as the tests read it from here; its version is the project's.
// clang-format off
inline constexpr std::string_view kVersionLine = "v." ASTROCLOCK_VERSION " - астрономические часы и вечный календарь, (c) astroclock 2026"_cp866;
// clang-format on
// The configuration file of this version carries it on its first line.
inline constexpr std::string_view kConfigSignature = kVersionLine.substr(0, 7);

// Where a long program name leaves no room for the copyright at its end.
// (A search for the comma is no constant expression for g++ under the
// sanitizers: the length is spelt out and checked below.)
inline constexpr std::string_view kVersionLineWithoutCopyright = kVersionLine.substr(0, 49);
// The version alone, as --version gives it, and the year of the copyright.
inline constexpr std::string_view kVersionNumber = kConfigSignature.substr(2);
inline constexpr std::string_view kCopyrightYear = kVersionLine.substr(kVersionLine.size() - 4);

static_assert(kVersionLine.size() == 70);
static_assert(kConfigSignature == std::string_view("v." ASTROCLOCK_VERSION));
static_assert(kVersionLine.substr(49, 5) == ", (c)"sv);
static_assert(kVersionNumber == std::string_view(ASTROCLOCK_VERSION));
static_assert(kCopyrightYear == "2026"sv);

}  // namespace astroclock
