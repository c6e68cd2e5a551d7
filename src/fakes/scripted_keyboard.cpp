/*
 * Plays queued key texts back through Poll, front first, while logging how often it was asked and
 * for how long.
 */
#include "fakes/scripted_keyboard.h"

namespace astroclock {

ScriptedKeyboard::ScriptedKeyboard(std::vector<std::string> script, FakeClock* clock)
    : script_(script.begin(), script.end()), clock_(clock) {}

void ScriptedKeyboard::AddIdle(int count) {
  for (int i = 0; i < count; ++i) script_.push_back("");
}

std::string ScriptedKeyboard::Poll(std::chrono::microseconds max_wait) {
  ++polls_;
  // Past 100000 entries the log stops growing, while polls_ goes on counting.
  if (waits_.size() < 100000) waits_.push_back(max_wait);
  if (script_.empty()) {
    ++dry_polls_;
    return keys::kQuit;
  }
  std::string key = script_.front();
  script_.pop_front();
  if (key.empty() && clock_ != nullptr && max_wait.count() > 0) clock_->Advance(max_wait);
  return key;
}

}  // namespace astroclock
