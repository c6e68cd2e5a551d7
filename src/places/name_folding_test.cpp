#include "places/name_folding.h"

#include <gtest/gtest.h>

namespace astroclock {
namespace {

TEST(FoldName, EverySpellingOfOneNameGivesOneText) {
  struct Case {
    const char* typed;
    std::u32string folded;
  };
  const Case cases[] = {
      {"America/New_York", U"america/new york"},
      {"new_york", U"new york"},
      {"  New   York\t", U"new york"},  // blanks at the ends dropped, a run of them one
      {"__New__York__", U"new york"},   // '_' is a blank in every way
      {"Нью-Йорк", U"нью-йорк"},
      {"НЬЮ-ЙОРК", U"нью-йорк"},
      {"Кишинёв", U"кишинев"},  // ё typed as е
      {"КИШИНЁВ", U"кишинев"},
      {"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", U"абвгдеежзийклмнопрстуфхцчшщъыьэюя"},
      {"ЄІЇЎ", U"єіїў"},          // the other Cyrillic alphabets' capitals
      {"Ust-Nera", U"ust-nera"},  // a hyphen stays
      {"Etc/GMT+3", U"etc/gmt+3"},
      {"Ωmega", U"Ωmega"},  // letters of other alphabets stay as typed
      {"", U""},
      {"   ", U""},
      {"a\xff"
       "b",
       U"a\uFFFDb"},                  // a byte that starts no character
      {"\xd0", U"\uFFFD"},            // a character cut short at the end
      {"\xd0\x41", U"\uFFFDa"},       // a lead byte without its continuation; the next byte kept
      {"\xc0\xaf", U"\uFFFD\uFFFD"},  // an overlong '/' is no '/'
  };
  for (const Case& c : cases) EXPECT_EQ(FoldName(c.typed), c.folded) << c.typed;
}

TEST(EditDistance, CountsLettersNotBytes) {
  struct Case {
    std::u32string a;
    std::u32string b;
    int distance;
  };
  const Case cases[] = {
      {U"", U"", 0},
      {U"", U"omsk", 4},
      {U"omsk", U"omsk", 0},
      {U"kitten", U"sitting", 3},           // two replaced, one inserted
      {U"novosibirks", U"novosibirsk", 1},  // two neighbours swapped are one slip
      {U"ab", U"ba", 1},
      {U"abc", U"ca", 3},  // a swap is of neighbours only and is not edited again
      {U"moskva", U"moscow", 3},
      {U"масква", U"москва", 1},  // one Cyrillic letter, two bytes of UTF-8
      {U"нью-йорк", U"нью йорк", 1},
      {U"tomsk", U"omsk", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
  }
}

}  // namespace
}  // namespace astroclock
