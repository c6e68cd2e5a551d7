#include "shell/configuration.h"

#include <cerrno>
#include <chrono>

#include "data/version.h"
#include "platform/cp866.h"
#include "platform/error_phrase.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

// The values of the default file, as if it had been written and read.
Configuration DefaultValues(const ProgramFiles& files) {
  const std::string text = DefaultConfigurationText(Utf8ToCp866(files.Program.FullPath));
  std::vector<std::string_view> lines = SplitLines(text);
  lines.erase(lines.begin());
  return ParseConfigurationBody(lines);
}

// The program goes on with the defaults and tells the user why.
ConfigurationOutcome OnDefaults(const ProgramFiles& files, std::string_view notice, std::string_view detail,
                                int error) {
  ConfigurationOutcome outcome;
  outcome.Values = DefaultValues(files);
  outcome.Values.FileName = Utf8ToCp866(files.IniName);
  const std::string reason = error != 0 ? ErrorPhrase(error) : std::string();
  outcome.Notice = std::string(notice);
  if (!reason.empty()) outcome.Notice += ", " + reason;
  if (outcome.Notice.size() > static_cast<std::size_t>(kNoticeWidth)) outcome.Notice.resize(kNoticeWidth);
  outcome.NoticeDetail = std::string(detail);
  if (!reason.empty()) outcome.NoticeDetail += ": " + reason;
  outcome.NoticeDetail += std::string(". Программа работает с настройками по умолчанию."_cp866);
  return outcome;
}

// A message the width of the screen and more runs on over the next rows,
// as printed text does.
void WriteWrapped(TextScreen& screen, std::string_view text) {
  int row = 1;
  do {
    screen.WriteAt(row++, 1, text.substr(0, TextScreen::kColumns));
    text.remove_prefix(std::min<std::size_t>(text.size(), TextScreen::kColumns));
  } while (!text.empty() && row <= TextScreen::kRows);
  if (screen.CursorColumn() > TextScreen::kColumns) {
    screen.MoveCursor(std::min(row, TextScreen::kRows), 1);
  } else {
    screen.NewLine();
  }
}

ConfigurationOutcome BackupIsReadOnly(const ProgramFiles& files, TextScreen& screen, Display& display,
                                      Clock& clock) {
  ConfigurationOutcome outcome;
  outcome.Fatal = true;
  outcome.FatalMessage = std::string("Не могу удалить "_cp866) + Utf8ToCp866(files.OldName) +
                         std::string(" - он только для чтения"_cp866);
  outcome.Values.FileName = Utf8ToCp866(files.IniName);
  screen.Clear();
  WriteWrapped(screen, outcome.FatalMessage);
  display.Present(screen);
  clock.Pause(std::chrono::seconds(4));
  return outcome;
}

}  // namespace

ConfigurationOutcome LoadConfiguration(FileSystem& file_system, const ProgramFiles& files, TextScreen& screen,
                                       Display& display, Clock& clock) {
  const std::string ini = files.IniName;
  const std::string old = files.OldName;
  const std::string ini_shown = Utf8ToCp866(ini);
  // A file of another version is set aside once; a fresh file that still
  // lacks the signature (the rename did nothing: the two names were one file)
  // must not send the program round in circles.
  for (int attempt = 0;; ++attempt) {
    // A copy of the program started under the file's name: reading it would
    // take the program for a file of another version and set it aside.
    if (IsTheProgram(file_system, files, ini)) {
      return OnDefaults(files, "Настройки по умолчанию: файл не тронут, это сама программа"_cp866,
                        std::string("Файл настроек "_cp866) + ini_shown +
                            std::string(" - это сама программа, он не тронут"_cp866),
                        0);
    }
    if (file_system.Probe(ini) == FileState::Absent) {
      const FileResult created =
          file_system.CreateNew(ini, DefaultConfigurationText(Utf8ToCp866(files.Program.FullPath)));
      if (!created) {
        int error = created.Error;
        if (error == EEXIST) {
          // Something of that name is there but cannot be read: say why.
          std::string ignored;
          const FileResult read = file_system.ReadWhole(ini, ignored);
          error = read ? EEXIST : read.Error;
          return OnDefaults(files, "Настройки по умолчанию: файл не читается"_cp866,
                            std::string("Не могу прочитать файл настроек "_cp866) + ini_shown, error);
        }
        if (error == ENOENT && files.FallbackFolderError != 0) error = files.FallbackFolderError;
        return OnDefaults(files, "Настройки по умолчанию: файл не создан"_cp866,
                          std::string("Не могу создать файл настроек "_cp866) + ini_shown, error);
      }
    }

    std::string bytes;
    const FileResult read = file_system.ReadWhole(ini, bytes);
    if (!read) {
      return OnDefaults(files, "Настройки по умолчанию: файл не читается"_cp866,
                        std::string("Не могу прочитать файл настроек "_cp866) + ini_shown, read.Error);
    }
    const std::string text = ConfigurationTextToCp866(bytes);
    std::vector<std::string_view> lines = SplitLines(text);
    // An empty file is accepted without a signature.
    if (!lines.empty() && lines.front().find(kConfigSignature) == std::string_view::npos) {
      if (attempt > 0) {
        return OnDefaults(files, "Настройки по умолчанию: файл не обновлен"_cp866,
                          std::string("Не могу заменить файл настроек "_cp866) + ini_shown, 0);
      }
      if (IsTheProgram(file_system, files, old)) {
        return OnDefaults(files, "Настройки по умолчанию: файл не обновлен, копия - сама программа"_cp866,
                          std::string("Не могу заменить файл настроек "_cp866) + ini_shown +
                              std::string(": его копия "_cp866) + Utf8ToCp866(old) +
                              std::string(" - это сама программа"_cp866),
                          0);
      }
      if (file_system.Probe(old) == FileState::Writable) file_system.Remove(old);
      if (file_system.Probe(old) == FileState::ReadOnly)
        return BackupIsReadOnly(files, screen, display, clock);
      const FileResult moved = file_system.Rename(ini, old);
      if (!moved) {
        return OnDefaults(files, "Настройки по умолчанию: файл не обновлен"_cp866,
                          std::string("Не могу переименовать "_cp866) + ini_shown + std::string(" в "_cp866) +
                              Utf8ToCp866(old),
                          moved.Error);
      }
      continue;
    }
    if (!lines.empty()) lines.erase(lines.begin());  // the signature line is never an entry
    ConfigurationOutcome outcome;
    const CheckedConfiguration checked = ReadConfigurationBody(lines);
    outcome.Values = checked.Values;
    outcome.Values.FileName = ini_shown;
    outcome.Notice = RejectionNotice(checked.Rejected);
    outcome.ValueReport = RejectionReport(checked.Rejected, ini_shown);
    return outcome;
  }
}

}  // namespace astroclock
