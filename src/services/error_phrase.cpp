#include "services/error_phrase.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "cp866/cp866.h"

namespace astroclock {
namespace {

struct ErrorText {
  int Error;
  std::string_view Phrase;
};

// Short enough, mostly, to follow a notice on the key line whole.  Where
// Linux gives two names one number (EAGAIN and EWOULDBLOCK, ENOTSUP and
// EOPNOTSUPP), the first row of the number is the one found.
constexpr ErrorText kErrorTexts[] = {
    // The disk and its rights.
    {ENOSPC, "нет места на диске"_cp866},
    {EDQUOT, "превышена квота диска"_cp866},
    {EACCES, "нет доступа"_cp866},
    {EPERM, "нет доступа"_cp866},
    {EROFS, "диск только для чтения"_cp866},
    {EIO, "ошибка ввода-вывода"_cp866},
    {EUCLEAN, "файловая система повреждена"_cp866},
    {ENOMEDIUM, "носитель извлечен"_cp866},
    {ENODEV, "нет такого устройства"_cp866},
    {ENXIO, "устройство недоступно"_cp866},
    {ENOKEY, "нет ключа шифрования"_cp866},
    {EXDEV, "файлы на разных дисках"_cp866},
    // Names and paths.
    {ENOENT, "путь не найден"_cp866},
    {ENOTDIR, "в пути не папка"_cp866},
    {EEXIST, "имя уже занято"_cp866},
    {ENOTEMPTY, "папка не пуста"_cp866},
    {EISDIR, "это папка"_cp866},
    // The file system layer answers EINVAL for a name that is not a regular
    // file (a device, a pipe).
    {EINVAL, "это не файл"_cp866},
    {ENAMETOOLONG, "слишком длинное имя"_cp866},
    {ELOOP, "петля ссылок"_cp866},
    {EMLINK, "слишком много ссылок"_cp866},
    {EFBIG, "файл слишком велик"_cp866},
    {EOVERFLOW, "файл слишком велик"_cp866},
    {EBUSY, "файл занят системой"_cp866},
    {ETXTBSY, "файл исполняется"_cp866},
    // The output: a closed standard output (`>&-`) or one opened for reading
    // only, a reader that went away, a network on the other end.
    {EBADF, "поток не открыт для записи"_cp866},
    {EPIPE, "канал закрыт"_cp866},
    {ECONNRESET, "соединение разорвано"_cp866},
    {ENOTCONN, "нет соединения"_cp866},
    {ESTALE, "сетевой файл устарел"_cp866},
    {ETIMEDOUT, "истекло время ожидания"_cp866},
    {ENETDOWN, "сеть недоступна"_cp866},
    {ENETUNREACH, "сеть недоступна"_cp866},
    {EHOSTDOWN, "сеть недоступна"_cp866},
    {EHOSTUNREACH, "сеть недоступна"_cp866},
    // The system's resources.
    {ENOMEM, "не хватает памяти"_cp866},
    {ENOBUFS, "не хватает памяти"_cp866},
    {EMFILE, "много открытых файлов"_cp866},
    {ENFILE, "таблица файлов полна"_cp866},
    {EAGAIN, "ресурс временно занят"_cp866},
    {EWOULDBLOCK, "ресурс временно занят"_cp866},
    {EINTR, "прервано сигналом"_cp866},
    {ENOLCK, "блокировка невозможна"_cp866},
    {EDEADLK, "взаимная блокировка"_cp866},
    {ENOSYS, "не поддерживается"_cp866},
    {EOPNOTSUPP, "не поддерживается"_cp866},
    {ENOTSUP, "не поддерживается"_cp866},
};

}  // namespace

std::string ErrorPhrase(int error) {
  for (const ErrorText& text : kErrorTexts) {
    if (text.Error == error) return std::string(text.Phrase);
  }
  // The system's own text (strerror) is English and follows the locale; its
  // symbolic name is the same everywhere and is what a bug report needs.
  const char* name = error > 0 ? ::strerrorname_np(error) : nullptr;
  if (name == nullptr) return Text("неизвестный сбой системы"_cp866);
  return Text("сбой системы ("_cp866) + name + ")";
}

}  // namespace astroclock
