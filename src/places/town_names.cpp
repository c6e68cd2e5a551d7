/*
 * Names the town of a zone from a fixed table of Russian names and, for a zone not in it, from the
 * last part of the zone's own name. The table is built at compile time and is never changed, so
 * views into it stay valid for the whole run and the functions keep no other state. Keys are
 * compared byte for byte; folding case and resolving aliases are left to the caller.
 */
#include "places/town_names.h"

#include <algorithm>
#include <array>

namespace astroclock {
namespace {

// clang-format off
constexpr std::array kRussianTownNames = std::to_array<RussianTownName>({
    // Russia, from west to east.
    {"Europe/Kaliningrad", "Калининград"},
    {"Europe/Moscow", "Москва"},
    {"Europe/Simferopol", "Симферополь"},
    {"Europe/Kirov", "Киров"},
    {"Europe/Volgograd", "Волгоград"},
    {"Europe/Astrakhan", "Астрахань"},
    {"Europe/Saratov", "Саратов"},
    {"Europe/Ulyanovsk", "Ульяновск"},
    {"Europe/Samara", "Самара"},
    {"Asia/Yekaterinburg", "Екатеринбург"},
    {"Asia/Omsk", "Омск"},
    {"Asia/Novosibirsk", "Новосибирск"},
    {"Asia/Barnaul", "Барнаул"},
    {"Asia/Tomsk", "Томск"},
    {"Asia/Novokuznetsk", "Новокузнецк"},
    {"Asia/Krasnoyarsk", "Красноярск"},
    {"Asia/Irkutsk", "Иркутск"},
    {"Asia/Chita", "Чита"},
    {"Asia/Yakutsk", "Якутск"},
    {"Asia/Khandyga", "Хандыга"},
    {"Asia/Vladivostok", "Владивосток"},
    {"Asia/Ust-Nera", "Усть-Нера"},
    {"Asia/Magadan", "Магадан"},
    {"Asia/Sakhalin", "Южно-Сахалинск"},  // the island's zone, at its chief town
    {"Asia/Srednekolymsk", "Среднеколымск"},
    {"Asia/Kamchatka", "Петропавловск-Камчатский"},
    {"Asia/Anadyr", "Анадырь"},
    // The other former Soviet states.
    {"Europe/Kyiv", "Киев"},
    {"Europe/Minsk", "Минск"},
    {"Europe/Chisinau", "Кишинёв"},
    {"Europe/Vilnius", "Вильнюс"},
    {"Europe/Riga", "Рига"},
    {"Europe/Tallinn", "Таллин"},
    {"Asia/Tbilisi", "Тбилиси"},
    {"Asia/Yerevan", "Ереван"},
    {"Asia/Baku", "Баку"},
    {"Asia/Almaty", "Алма-Ата"},
    {"Asia/Qyzylorda", "Кызылорда"},
    {"Asia/Qostanay", "Костанай"},
    {"Asia/Aqtobe", "Актобе"},
    {"Asia/Aqtau", "Актау"},
    {"Asia/Atyrau", "Атырау"},
    {"Asia/Oral", "Уральск"},
    {"Asia/Tashkent", "Ташкент"},
    {"Asia/Samarkand", "Самарканд"},
    {"Asia/Bishkek", "Бишкек"},
    {"Asia/Dushanbe", "Душанбе"},
    {"Asia/Ashgabat", "Ашхабад"},
    // Europe.
    {"Europe/London", "Лондон"},
    {"Europe/Dublin", "Дублин"},
    {"Europe/Lisbon", "Лиссабон"},
    {"Europe/Madrid", "Мадрид"},
    {"Europe/Andorra", "Андорра"},
    {"Europe/Gibraltar", "Гибралтар"},
    {"Europe/Paris", "Париж"},
    {"Europe/Monaco", "Монако"},
    {"Europe/Brussels", "Брюссель"},
    {"Europe/Amsterdam", "Амстердам"},
    {"Europe/Luxembourg", "Люксембург"},
    {"Europe/Berlin", "Берлин"},
    {"Europe/Zurich", "Цюрих"},
    {"Europe/Vienna", "Вена"},
    {"Europe/Rome", "Рим"},
    {"Europe/Vatican", "Ватикан"},
    {"Europe/San_Marino", "Сан-Марино"},
    {"Europe/Copenhagen", "Копенгаген"},
    {"Europe/Oslo", "Осло"},
    {"Europe/Stockholm", "Стокгольм"},
    {"Europe/Helsinki", "Хельсинки"},
    {"Atlantic/Reykjavik", "Рейкьявик"},
    {"Europe/Warsaw", "Варшава"},
    {"Europe/Prague", "Прага"},
    {"Europe/Bratislava", "Братислава"},
    {"Europe/Budapest", "Будапешт"},
    {"Europe/Ljubljana", "Любляна"},
    {"Europe/Zagreb", "Загреб"},
    {"Europe/Sarajevo", "Сараево"},
    {"Europe/Belgrade", "Белград"},
    {"Europe/Podgorica", "Подгорица"},
    {"Europe/Skopje", "Скопье"},
    {"Europe/Tirane", "Тирана"},
    {"Europe/Athens", "Афины"},
    {"Europe/Sofia", "София"},
    {"Europe/Bucharest", "Бухарест"},
    {"Europe/Istanbul", "Стамбул"},
    {"Asia/Nicosia", "Никосия"},
    // Asia.
    {"Asia/Jerusalem", "Иерусалим"},
    {"Asia/Beirut", "Бейрут"},
    {"Asia/Damascus", "Дамаск"},
    {"Asia/Amman", "Амман"},
    {"Asia/Baghdad", "Багдад"},
    {"Asia/Riyadh", "Эр-Рияд"},
    {"Asia/Dubai", "Дубай"},
    {"Asia/Tehran", "Тегеран"},
    {"Asia/Kabul", "Кабул"},
    {"Asia/Karachi", "Карачи"},
    {"Asia/Kolkata", "Калькутта"},
    {"Asia/Kathmandu", "Катманду"},
    {"Asia/Dhaka", "Дакка"},
    {"Asia/Colombo", "Коломбо"},
    {"Asia/Yangon", "Янгон"},
    {"Asia/Bangkok", "Бангкок"},
    {"Asia/Ho_Chi_Minh", "Хошимин"},
    {"Asia/Kuala_Lumpur", "Куала-Лумпур"},
    {"Asia/Singapore", "Сингапур"},
    {"Asia/Jakarta", "Джакарта"},
    {"Asia/Manila", "Манила"},
    {"Asia/Urumqi", "Урумчи"},
    {"Asia/Ulaanbaatar", "Улан-Батор"},
    {"Asia/Shanghai", "Шанхай"},
    {"Asia/Hong_Kong", "Гонконг"},
    {"Asia/Taipei", "Тайбэй"},
    {"Asia/Pyongyang", "Пхеньян"},
    {"Asia/Seoul", "Сеул"},
    {"Asia/Tokyo", "Токио"},
    // Africa.
    {"Africa/Cairo", "Каир"},
    {"Africa/Tripoli", "Триполи"},
    {"Africa/Tunis", "Тунис"},
    {"Africa/Algiers", "Алжир"},
    {"Africa/Casablanca", "Касабланка"},
    {"Africa/Khartoum", "Хартум"},
    {"Africa/Addis_Ababa", "Аддис-Абеба"},
    {"Africa/Nairobi", "Найроби"},
    {"Africa/Lagos", "Лагос"},
    {"Africa/Kinshasa", "Киншаса"},
    {"Africa/Johannesburg", "Йоханнесбург"},
    // North America.
    {"America/New_York", "Нью-Йорк"},
    {"America/Chicago", "Чикаго"},
    {"America/Denver", "Денвер"},
    {"America/Los_Angeles", "Лос-Анджелес"},
    {"America/Anchorage", "Анкоридж"},
    {"Pacific/Honolulu", "Гонолулу"},
    {"America/Toronto", "Торонто"},
    {"America/Vancouver", "Ванкувер"},
    {"America/Mexico_City", "Мехико"},
    {"America/Havana", "Гавана"},
    // Oceania.
    {"Australia/Sydney", "Сидней"},
    {"Australia/Melbourne", "Мельбурн"},
    {"Australia/Perth", "Перт"},
    {"Pacific/Auckland", "Окленд"},
});
// clang-format on

}  // namespace

// The span refers to the table itself and copies nothing; it may be kept for as long as the
// program runs.
std::span<const RussianTownName> RussianTownNames() { return kRussianTownNames; }

// Searches the table from its start, so if a zone were entered twice the first entry would win.
// Case counts: "asia/omsk" gives none, though "Asia/Omsk" gives Омск.
std::optional<std::string_view> RussianTownOf(std::string_view zone) {
  const auto found = std::find_if(kRussianTownNames.begin(), kRussianTownNames.end(),
                                  [&](const RussianTownName& name) { return name.Zone == zone; });
  if (found == kRussianTownNames.end()) return std::nullopt;
  // The view points at the table's literal, not into the argument, so it outlives the string the
  // caller passed.
  return found->Town;
}

// Works on the text alone and never asks whether such a zone exists, so it serves aliases too:
// FindPlace's suggestions use it to get "Kiev" from Europe/Kiev. The result is a new string
// because blanks replace characters of the original.
std::string DatabaseTownOf(std::string_view zone) {
  // Cutting at the last slash drops every area before the town, as both parts of
  // America/Argentina/. Without a slash rfind gives npos, and npos + 1 wraps round to 0, so a name
  // such as "UTC" is kept whole. A name ending in a slash gives an empty town, since substr
  // accepts a start equal to the length.
  std::string town(zone.substr(zone.rfind('/') + 1));
  // Only '_' stands for a blank; a hyphen belongs to the name, so Asia/Ust-Nera gives "Ust-Nera".
  std::replace(town.begin(), town.end(), '_', ' ');
  return town;
}

// The name to show to the user. It can differ from the database's town by more than its alphabet:
// Asia/Sakhalin gives Южно-Сахалинск here but "Sakhalin" from DatabaseTownOf, which is why
// FindPlace compares what was typed with both.
std::string TownOfZone(std::string_view zone) {
  // Copied into a string so that both branches return text the caller owns.
  if (const std::optional<std::string_view> russian = RussianTownOf(zone)) return std::string(*russian);
  // An alias ends up here even when its target has a Russian name: Europe/Kiev gives "Kiev", while
  // Europe/Kyiv gives Киев. Pass the target's name to get the Russian one.
  return DatabaseTownOf(zone);
}

}  // namespace astroclock
