// RecordingDisplay: remembers what was presented, for tests.
#pragma once

#include <ostream>
#include <vector>

#include "services/display.h"

namespace astroclock {

// The cursor as a presented screen has the terminal show it: hidden, or
// shown at a cell.
struct PresentedCursor {
  bool Shown = false;
  int Row = 0;  // where it shows; 0 while hidden
  int Column = 0;
  friend bool operator==(const PresentedCursor&, const PresentedCursor&) = default;
};

inline PresentedCursor PresentedCursorOf(const TextScreen& screen) {
  if (!screen.CursorShown()) return {};
  return {true, screen.CursorRow(), screen.CursorColumn()};
}

inline void PrintTo(const PresentedCursor& cursor, std::ostream* os) {
  if (cursor.Shown) {
    *os << "shown at " << cursor.Row << "," << cursor.Column;
  } else {
    *os << "hidden";
  }
}

class RecordingDisplay : public Display {
 public:
  void Present(const TextScreen& screen) override {
    ++presents_;
    last_ = screen;
    const PresentedCursor cursor = PresentedCursorOf(screen);
    if (cursor != (cursor_changes_.empty() ? PresentedCursor{} : cursor_changes_.back())) {
      cursor_changes_.push_back(cursor);
    }
  }
  int Presents() const { return presents_; }
  const TextScreen& Last() const { return last_; }
  // Each change of the cursor from one present to the next, starting from a
  // hidden one: a prompt that shows it, follows two typed digits and hides
  // it again leaves {25,31}, {25,32}, {25,33}, hidden.
  const std::vector<PresentedCursor>& CursorChanges() const { return cursor_changes_; }

 private:
  int presents_ = 0;
  TextScreen last_;
  std::vector<PresentedCursor> cursor_changes_;
};

}  // namespace astroclock
