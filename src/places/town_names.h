// The town a zone's place is named after, as a Russian reader names it.
//
// The zones of Russia and of the former Soviet states, and several dozen of
// the world's towns that Russians name in Russian (Берлин, Нью-Йорк, Токио),
// have their Russian names in a table here; every other zone is named by the
// database's own name of its town, the last part of the zone's name with
// blanks for '_' (America/Sao_Paulo: "Sao Paulo").  The Russian names are the
// forms used in Russia today: the Russian exonym where one is established
// (Киев, Кишинёв, Таллин, Алма-Ата, Ашхабад, Уральск, Калькутта), else the
// town's own name in Russian letters (Костанай, Актобе, Атырау).  A zone is
// named after the town of its coordinates: Asia/Sakhalin is
// Южно-Сахалинск, Asia/Kamchatka Петропавловск-Камчатский.
//
// Names are UTF-8 and contain no '.', which ends a town in the configuration
// file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace astroclock {

struct RussianTownName {
  std::string_view Zone;  // the database's name, "Asia/Novosibirsk"
  std::string_view Town;  // "Новосибирск"
};

// The whole table, grouped by country, Russia's zones from west to east.
std::span<const RussianTownName> RussianTownNames();

// The Russian name of a zone's town; none for a zone the table lacks.  The
// zone's name is matched exactly: an alias (Europe/Kiev) is resolved first.
std::optional<std::string_view> RussianTownOf(std::string_view zone);

// The database's name of a zone's town.
//   DatabaseTownOf("America/Argentina/Buenos_Aires") == "Buenos Aires"
std::string DatabaseTownOf(std::string_view zone);

// The Russian name when the table has one, else the database's.
//   TownOfZone("Europe/Moscow") == "Москва"; TownOfZone("America/Sao_Paulo") == "Sao Paulo"
std::string TownOfZone(std::string_view zone);

}  // namespace astroclock
