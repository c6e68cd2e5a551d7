#include "shell/configuration.h"

#include <cerrno>
#include <chrono>

#include "cp866/cp866.h"
#include "data/version.h"
#include "services/error_phrase.h"
#include "shell/configuration_text.h"

namespace astroclock {
namespace {

// Rounds of looking at the file again before the program gives up on it:
// enough for every other copy started at the same moment to be done.
constexpr int kAttempts = 16;

// The values of a file the program would have written, as if it had been
// written and read.
Configuration ValuesOfText(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text);
  lines.erase(lines.begin());
  return ParseConfigurationBody(lines);
}

// The program goes on with the defaults and tells the user why.
ConfigurationOutcome OnDefaults(const ProgramFiles& files, std::string_view defaults, std::string_view notice,
                                std::string_view detail, int error) {
  ConfigurationOutcome outcome;
  outcome.Values = ValuesOfText(defaults);
  outcome.Values.FileName = Utf8ToCp866(files.IniName);
  const std::string reason = error != 0 ? ErrorPhrase(error) : std::string();
  outcome.Notice = std::string(notice);
  if (!reason.empty()) outcome.Notice += ", " + reason;
  if (outcome.Notice.size() > static_cast<std::size_t>(kNoticeWidth)) outcome.Notice.resize(kNoticeWidth);
  outcome.NoticeDetail = std::string(detail);
  if (!reason.empty()) outcome.NoticeDetail += ": " + reason;
  outcome.NoticeDetail += Text(". Программа работает с настройками по умолчанию."_cp866);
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
  outcome.FatalMessage =
      Text("Не могу удалить "_cp866) + Utf8ToCp866(files.OldName) + Text(" - он только для чтения"_cp866);
  outcome.Values.FileName = Utf8ToCp866(files.IniName);
  screen.Clear();
  WriteWrapped(screen, outcome.FatalMessage);
  display.Present(screen);
  clock.Pause(std::chrono::seconds(4));
  return outcome;
}

// What became of a file of another version.
struct SettingAside {
  enum class Result {
    Kept,    // it is the backup now
    Gone,    // another copy of the program was quicker: look again
    Failed,  // it could not be moved; Error says why
  };
  Result Outcome = Result::Failed;
  int Error = 0;
  // Where the user's file was left when it could not go back (rare: only
  // when another copy made a fresh file meanwhile); empty otherwise.
  std::string LeftAt;
};

// Puts a file taken aside back under its name, never over a file that has
// come there meanwhile.
std::string PutBack(FileSystem& file_system, const std::string& aside, const std::string& name) {
  if (file_system.RenameNoReplace(aside, name)) return {};
  return aside;
}

// Makes the file of another version the backup.  Copies of the program
// started together may all find it: each takes the file for itself first,
// and only one of them gets it; that one looks at its version again, for
// what it took may already be another copy's fresh file.  The backup is
// thus never replaced by a file of this version, and the user's file is
// never removed.
SettingAside SetFileAside(FileSystem& file_system, const ProgramFiles& files, const std::string& default_text,
                          const std::string& first_start_text) {
  using Result = SettingAside::Result;
  const MovedAside aside = file_system.MoveAside(files.IniName);
  if (!aside.Result) {
    if (aside.Result.Error == ENOENT) return {Result::Gone, 0, {}};
    return {Result::Failed, aside.Result.Error, {}};
  }
  const FileStart read = file_system.ReadStart(aside.Name, kConfigurationReadLimit);
  const std::string& bytes = read.Bytes;
  if (!read.Result)
    return {Result::Failed, read.Result.Error, PutBack(file_system, aside.Name, files.IniName)};
  if (FileIsOfThisVersion(bytes)) {
    // Another copy's fresh file, which a third may have replaced already.
    std::string left = PutBack(file_system, aside.Name, files.IniName);
    if (!left.empty() && (bytes == default_text || bytes == first_start_text)) {
      file_system.Remove(left);
      left.clear();
    }
    return {Result::Gone, 0, left};
  }
  // The file and the backup were two names of one file (a link, a symbolic
  // link): the backup has it already, and a rename would remove it.
  const std::optional<FileIdentity> file = file_system.IdentityOf(aside.Name);
  if (file && file == file_system.IdentityOf(files.OldName)) {
    file_system.Remove(aside.Name);
    return {Result::Kept, 0, {}};
  }
  const FileResult kept = file_system.Rename(aside.Name, files.OldName);
  if (!kept) return {Result::Failed, kept.Error, PutBack(file_system, aside.Name, files.IniName)};
  return {Result::Kept, 0, {}};
}

// The key line's notice and the stderr line of a file of another version,
// kept as the backup.
void SayFileWasKept(ConfigurationOutcome& outcome, const ProgramFiles& files) {
  const std::string old_shown = Utf8ToCp866(files.OldName);
  const std::string old_file = old_shown.substr(old_shown.find_last_of('/') + 1);
  const std::string detail = Text("Файл настроек "_cp866) + Utf8ToCp866(files.IniName) +
                             Text(" другой версии сохранен как "_cp866) + old_shown + ".";
  if (outcome.Notice.empty()) {
    outcome.Notice = Text("Настройки по умолчанию: файл другой версии - в "_cp866) + old_file;
    if (outcome.Notice.size() > static_cast<std::size_t>(kNoticeWidth)) outcome.Notice.resize(kNoticeWidth);
    outcome.NoticeDetail = detail + Text(" Программа работает с настройками по умолчанию."_cp866);
  } else {
    outcome.NoticeDetail = detail + " " + outcome.NoticeDetail;
  }
}

// The part of a file's start that is whole lines: a file cut at the
// limit loses its last line, which may be cut short too.
std::string_view WholeLinesOf(const FileStart& start) {
  const std::string_view bytes = start.Bytes;
  if (!start.Cut) return bytes;
  const std::size_t end = bytes.find_last_of("\r\n");
  return end == std::string_view::npos ? std::string_view() : bytes.substr(0, end + 1);
}

}  // namespace

ConfigurationOutcome ConfigurationOfFile(const FileStart& start, const std::string& file_name,
                                         std::string_view default_text) {
  // The signature is looked for in all that was read: a first line longer
  // than the limit may still hold it.
  const std::string text = FileIsOfThisVersion(start.Bytes) ? ConfigurationTextToCp866(WholeLinesOf(start))
                                                            : std::string(default_text);
  std::vector<std::string_view> lines = SplitLines(text);
  if (!lines.empty()) lines.erase(lines.begin());  // the signature line is never an entry
  const std::string shown = Utf8ToCp866(file_name);
  const CheckedConfiguration checked = ReadConfigurationBody(lines);
  ConfigurationOutcome outcome;
  outcome.Values = checked.Values;
  outcome.Values.FileName = shown;
  outcome.Notice = RejectionNotice(checked.Rejected);
  outcome.ValueReport = RejectionReport(checked.Rejected, shown);
  if (start.Cut) {
    outcome.Notice = Text("Файл настроек длиннее 64 КБ: прочитано только начало"_cp866);
    outcome.ValueReport.insert(
        outcome.ValueReport.begin(),
        Text("Файл настроек "_cp866) + shown +
            Text(" длиннее 64 КБ: прочитаны первые 64 КБ, остальное пропущено."_cp866));
  }
  return outcome;
}

std::string OwnPlaceNotice(std::string_view program_name) {
  const std::string notice =
      Text("Свое место: "_cp866) + std::string(program_name) + Text(" --place=Город --save"_cp866);
  if (notice.size() <= static_cast<std::size_t>(kNoticeWidth)) return notice;
  return OwnPlaceNotice("astroclock");
}

std::string OwnPlaceDetail(std::string_view program_name, std::string_view file_name) {
  return Text("Пояс компьютера не называет города: место по умолчанию, пояс "_cp866) +
         std::string(kDefaultPlaceZone) + Text(", записано в "_cp866) + std::string(file_name) +
         Text(". Свое место: "_cp866) + std::string(program_name) +
         Text(" --place=Город --save (город, пояс вроде Europe/Moscow или широта,долгота)."_cp866);
}

ConfigurationOutcome LoadConfiguration(FileSystem& file_system, const ProgramFiles& files, TextScreen& screen,
                                       Display& display, Clock& clock) {
  return LoadConfiguration(file_system, files, screen, display, clock,
                           {DefaultConfigurationText(Utf8ToCp866(files.Program.FullPath)), true});
}

ConfigurationOutcome LoadConfiguration(FileSystem& file_system, const ProgramFiles& files, TextScreen& screen,
                                       Display& display, Clock& clock, const FirstStartFile& first_start) {
  const std::string ini = files.IniName;
  const std::string old = files.OldName;
  const std::string ini_shown = Utf8ToCp866(ini);
  const std::string default_text = DefaultConfigurationText(Utf8ToCp866(files.Program.FullPath));
  // A file of another version is set aside once; a fresh file that still
  // lacks the signature must not send the program round in circles, nor
  // may other copies racing for the file.
  bool kept_as_backup = false;
  // This copy wrote the first start's file, and is the one to say so.
  bool wrote_first_start = false;
  // What the program would write, and runs on when it cannot: a file of
  // another version gives way to the plain default file.
  std::string defaults = first_start.Text;
  const auto said = [&](ConfigurationOutcome outcome) {
    if (kept_as_backup) SayFileWasKept(outcome, files);
    return outcome;
  };
  for (int attempt = 0;; ++attempt) {
    if (kept_as_backup) defaults = default_text;
    // A copy of the program started under the file's name: reading it would
    // take the program for a file of another version and set it aside.
    if (IsTheProgram(file_system, files, ini)) {
      return OnDefaults(
          files, defaults, "Настройки по умолчанию: файл не тронут, это сама программа"_cp866,
          Text("Файл настроек "_cp866) + ini_shown + Text(" - это сама программа, он не тронут"_cp866), 0);
    }
    if (file_system.Probe(ini) == FileState::Absent) {
      const FileResult created = file_system.CreateNew(ini, defaults);
      wrote_first_start = created && !kept_as_backup;
      if (!created) {
        int error = created.Error;
        if (error == EEXIST) {
          // Another copy has just written it: read that one.
          if (file_system.Probe(ini) != FileState::Absent && attempt < kAttempts) continue;
          // Something of that name is there but cannot be read: say why.
          const FileResult read = file_system.ReadStart(ini, 0).Result;
          error = read ? EEXIST : read.Error;
          return said(OnDefaults(files, defaults, "Настройки по умолчанию: файл не читается"_cp866,
                                 Text("Не могу прочитать файл настроек "_cp866) + ini_shown, error));
        }
        if (error == ENOENT && files.FallbackFolderError != 0) error = files.FallbackFolderError;
        return said(OnDefaults(files, defaults, "Настройки по умолчанию: файл не создан"_cp866,
                               Text("Не могу создать файл настроек "_cp866) + ini_shown, error));
      }
    }

    const FileStart read = file_system.ReadStart(ini, kConfigurationReadLimit);
    if (!read.Result) {
      // Gone between the probe and the read: another copy is setting it aside.
      if (read.Result.Error == ENOENT && attempt < kAttempts) continue;
      return said(OnDefaults(files, defaults, "Настройки по умолчанию: файл не читается"_cp866,
                             Text("Не могу прочитать файл настроек "_cp866) + ini_shown, read.Result.Error));
    }
    if (!FileIsOfThisVersion(read.Bytes)) {
      if (kept_as_backup || attempt >= kAttempts) {
        return said(OnDefaults(files, default_text, "Настройки по умолчанию: файл не обновлен"_cp866,
                               Text("Не могу заменить файл настроек "_cp866) + ini_shown, 0));
      }
      if (IsTheProgram(file_system, files, old)) {
        return OnDefaults(
            files, default_text, "Настройки по умолчанию: файл не обновлен, копия - сама программа"_cp866,
            Text("Не могу заменить файл настроек "_cp866) + ini_shown + Text(": его копия "_cp866) +
                Utf8ToCp866(old) + Text(" - это сама программа"_cp866),
            0);
      }
      if (file_system.Probe(old) == FileState::ReadOnly)
        return BackupIsReadOnly(files, screen, display, clock);
      const SettingAside aside = SetFileAside(file_system, files, default_text, first_start.Text);
      if (aside.Outcome == SettingAside::Result::Failed) {
        std::string detail =
            Text("Не могу переименовать "_cp866) + ini_shown + Text(" в "_cp866) + Utf8ToCp866(old);
        ConfigurationOutcome outcome = OnDefaults(
            files, default_text, "Настройки по умолчанию: файл не обновлен"_cp866, detail, aside.Error);
        if (!aside.LeftAt.empty()) {
          outcome.NoticeDetail += Text(" Прежний файл сохранен как "_cp866) + Utf8ToCp866(aside.LeftAt) + ".";
        }
        return outcome;
      }
      kept_as_backup = aside.Outcome == SettingAside::Result::Kept;
      continue;
    }
    ConfigurationOutcome outcome = ConfigurationOfFile(read, ini, default_text);
    // The default town in its zone: right, but most likely not the user's.
    if (wrote_first_start && first_start.DefaultPlace && !outcome.Values.ZoneInfo.empty() &&
        outcome.Notice.empty()) {
      const std::string program = VisibleText(files.Program.FileName);
      outcome.Notice = OwnPlaceNotice(Utf8ToCp866(program));
      outcome.NoticeDetail = OwnPlaceDetail(Utf8ToCp866(program), ini_shown);
    }
    return said(outcome);
  }
}

}  // namespace astroclock
