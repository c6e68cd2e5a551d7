// Place names as a user may type them, brought to one form for comparing.
//
// A town is typed as the database writes it or not ("New_York", "new york"),
// in Russian with or without capitals ("Нью-Йорк", "нью-йорк"), and often
// with a slip of the finger.  FoldName gives every such spelling of one name
// the same text; EditDistance says how far a misspelt name is from a real one,
// counted in letters, not bytes, so that a Cyrillic letter weighs as a Latin one.
#pragma once

#include <string>
#include <string_view>

namespace astroclock {

// The characters of a UTF-8 name with Latin and Cyrillic capitals lowered, Ё
// and ё as е (most Russians type е for both), '_' as a blank, blanks at
// either end dropped and a run of blanks as one.  Everything else stays as
// it is; a malformed byte becomes U+FFFD.
//   FoldName("America/New_York") == U"america/new york"
//   FoldName(" Кишинёв ") == FoldName("КИШИНЕВ") == U"кишинев"
std::u32string FoldName(std::string_view utf8);

// The least number of letters inserted, deleted, replaced or swapped with
// their neighbour that turns `a` into `b` (two letters swapped are one slip).
//   EditDistance(U"novosibirks", U"novosibirsk") == 1
//   EditDistance(U"moskva", U"moscow") == 3
int EditDistance(std::u32string_view a, std::u32string_view b);

}  // namespace astroclock
