// ScriptedKeyboard: a keyboard that plays back a list of key texts.
//
// Each Poll() takes the next entry; an empty entry is a poll that finds no
// key.  When a FakeClock is attached, a poll that finds no key lets the
// clock run for the whole wait, as the real keyboard would.  A script that
// runs dry answers keys::kQuit, so the program under test ends instead of
// waiting forever, and counts the dry polls for the test to check.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "fakes/fake_clock.h"
#include "services/keyboard.h"

namespace astroclock {

class ScriptedKeyboard : public Keyboard {
 public:
  ScriptedKeyboard() = default;
  explicit ScriptedKeyboard(std::vector<std::string> script, FakeClock* clock = nullptr);

  std::string Poll(std::chrono::microseconds max_wait) override;

  void Add(const std::string& key) { script_.push_back(key); }
  // `count` polls that find no key.
  void AddIdle(int count);
  void AttachClock(FakeClock* clock) { clock_ = clock; }

  bool Empty() const { return script_.empty(); }
  int DryPolls() const { return dry_polls_; }
  int Polls() const { return polls_; }
  const std::vector<std::chrono::microseconds>& Waits() const { return waits_; }

 private:
  std::deque<std::string> script_;
  FakeClock* clock_ = nullptr;
  int dry_polls_ = 0;
  int polls_ = 0;
  std::vector<std::chrono::microseconds> waits_;
};

}  // namespace astroclock
