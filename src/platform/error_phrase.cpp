/*
 * Gives an errno value as a short Russian phrase in CP866, returned as a string the caller owns.
 */
#include "platform/error_phrase.h"

#include <cerrno>

#include "platform/cp866.h"

namespace astroclock {

std::string ErrorPhrase(int error) {
  switch (error) {
    case ENOSPC:
      return std::string("нет места на диске"_cp866);
    case EDQUOT:
      return std::string("превышена квота диска"_cp866);
    // Both refusals share one phrase, so the text does not tell them apart.
    case EACCES:
    case EPERM:
      return std::string("нет доступа"_cp866);
    case EROFS:
      return std::string("диск только для чтения"_cp866);
    case ENOENT:
      return std::string("путь не найден"_cp866);
    case ENOTDIR:
      return std::string("в пути не папка"_cp866);
    case EEXIST:
      return std::string("имя уже занято"_cp866);
    case EISDIR:
      return std::string("это папка"_cp866);
    case EINVAL:
      return std::string("это не файл"_cp866);
    case EIO:
      return std::string("ошибка ввода-вывода"_cp866);
    case ENAMETOOLONG:
      return std::string("слишком длинное имя"_cp866);
    // Any other value, zero included, shows its number: 0 gives "ошибка 0". The digits are ASCII,
    // which CP866 shares, so they need no conversion.
    default:
      return std::string("ошибка "_cp866) + std::to_string(error);
  }
}

}  // namespace astroclock
